// A program that reads address 0 and does nothing else: no handler of the project's, so that how it
// ends is Wine's alone (tests/verdict_check.py runs it through the build's wrapper).

int main() {
    static int* volatile nowhere = nullptr;
    return *nowhere;
}
