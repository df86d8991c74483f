#pragma once
// The application of a test that shows real browser views, with the engine set up as the program
// sets it up. Make it first thing in main(), instead of the QApplication:
//
//   int main(int argc, char **argv)
//   {
//       WebEngineTestApplication app(argc, argv);
//       TestSomething test;
//       return QTest::qExec(&test, argc, argv);
//   }
//
// Software rendering ("--disable-gpu", software OpenGL) keeps the engine quiet on a virtual
// display; such tests need TONVEXA_TEST_NEEDS_DISPLAY. The engine uses the program's configuration
// (bridge name, built-in scheme, the file access and autoplay switches, one renderer process) with
// a cache folder of its own that lives as long as the application. The file access switches are
// kept so that tests show the views' own settings still decide.

#include <QScopedPointer>
#include <QTemporaryDir>
#include <QVector>

class QApplication;
class QCefContext;

class WebEngineTestApplication
{
public:
    WebEngineTestApplication(int &argc, char **argv);
    ~WebEngineTestApplication();

private:
    QScopedPointer<QApplication> m_app;
    QTemporaryDir m_cache;
    QVector<char *> m_engineArgv;
    QScopedPointer<QCefContext> m_context;
};
