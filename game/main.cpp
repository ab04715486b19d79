// The program's entry: everything happens in the game's entry function.
int main() { return 0; }
