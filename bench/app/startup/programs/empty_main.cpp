// The baseline of the start-up figure: a program that does nothing, linked as the game is (the
// same libraries loaded at its start), so the figure shows what the game's own start costs.
int main() {
    return 0;
}
