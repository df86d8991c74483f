// Never run: a program that takes every object of the widget-free library, so that the linker
// reports any symbol it would need from widget code.
int main()
{
    return 0;
}
