#include "app/startup.h"

#include <QThread>

int main(int argc, char* argv[]) {
    // The toolkit takes the first thread that asks for it as its main thread; start-up's warm-up
    // tasks call the toolkit, so this thread asks before any of them starts.
    QThread::currentThread();
    return orv::runProgram(argc, argv);
}
