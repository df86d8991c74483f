// Never run: a program that takes every object of one library and links only what that library
// links, so that the linker reports any symbol it would need from elsewhere.
int main()
{
    return 0;
}
