/*
 * Translates interface draw items into the renderer's own quad and text items. AppendAll() walks
 * the interface and passes each item to Append(), which converts rect, sprite, fill or alignment
 * and adds the result under the item's sorting order. Convert() is the one step with memory: it
 * keeps the icon names already reported, so an unknown icon drawn every frame is logged once per
 * bridge.
 */
#include "engine/render_scene/canvas_bridge.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine::render {
namespace {

Rect ToRect(const ui::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

HAlign ToAlign(ui::HorizontalAlign a) {
    switch (a) {
    case ui::HorizontalAlign::Left:
        return HAlign::Left;
    case ui::HorizontalAlign::Center:
        return HAlign::Center;
    case ui::HorizontalAlign::Right:
        return HAlign::Right;
    }
    // Reached only by a value outside the enumeration.
    return HAlign::Center;
}

VAlign ToAlign(ui::VerticalAlign a) {
    switch (a) {
    case ui::VerticalAlign::Top:
        return VAlign::Top;
    case ui::VerticalAlign::Middle:
        return VAlign::Middle;
    case ui::VerticalAlign::Bottom:
        return VAlign::Bottom;
    }
    return VAlign::Middle;
}

} // namespace

Sprite CanvasBridge::Convert(const ui::Sprite& s) {
    // The description is shared; only names are checked and files found in the assets.
    if (s.shape == SpriteShape::Icon && !IconKindFromName(s.name)) {
        // insert().second is true only the first time a name is seen.
        if (unknownIcons_.insert(s.name).second)
            log::Warning("canvas: no icon named '{}'; drawn plain", s.name);
        return Sprite::Plain();
    }
    // With the default empty assets_ the name is used as it stands.
    if (s.shape == SpriteShape::File) return Sprite::FromFile((assets_ / s.name).string());
    return s;
}

void CanvasBridge::Append(const ui::DrawItem& item, CanvasDrawList& list) {
    // An item with an image becomes a quad even if it has text too; one with neither adds nothing.
    if (item.image) {
        const ui::Image& image = *item.image;
        QuadItem quad;
        quad.rect = ToRect(item.rect);
        quad.sprite = Convert(image.sprite());
        quad.color = item.color;
        quad.rotationDegrees = item.rotationDegrees;
        quad.pivot = item.pivot;
        switch (image.type()) {
        case ui::ImageType::Simple:
            quad.type = ImageType::Simple;
            break;
        case ui::ImageType::Sliced:
            quad.type = ImageType::Sliced;
            break;
        case ui::ImageType::Filled:
            quad.type = ImageType::Filled;
            break;
        }
        // Whatever is neither horizontal nor vertical fills radially.
        quad.fill.method = image.fillMethod() == ui::FillMethod::Horizontal ? FillMethod::Horizontal
                           : image.fillMethod() == ui::FillMethod::Vertical ? FillMethod::Vertical
                                                                            : FillMethod::Radial360;
        quad.fill.amount = image.fillAmount();
        quad.fill.origin = image.fillOrigin();
        quad.fill.clockwise = image.fillClockwise();
        list.Add(item.sortingOrder, std::move(quad));
    } else if (item.text) {
        const ui::Text& label = *item.text;
        TextItem text;
        text.text = label.text();
        text.rect = ToRect(item.rect);
        // The font size is scaled here but the rect is not: 24 at a pixelScale of 1.5 asks for 36.
        text.fontSize = label.fontSize() * item.pixelScale;
        text.color = item.color;
        text.align = ToAlign(label.horizontalAlign());
        text.verticalAlign = ToAlign(label.verticalAlign());
        text.wrap = label.wrap();
        list.Add(item.sortingOrder, std::move(text));
    }
}

void CanvasBridge::AppendAll(const ui::Interface& ui, CanvasDrawList& list) {
    ui.ForEachDrawItem([&](const ui::DrawItem& item) { Append(item, list); });
}

} // namespace engine::render
