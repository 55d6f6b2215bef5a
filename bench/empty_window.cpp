// The yardsticks of the start-up benchmark: the least a Qt Widgets program does to show a window.
// With --text the window shows one line of text, which any real window does; with --database FILE
// it also opens FILE with the embedded engine once it is drawn, as the program does.
//
//     r5emptywindow [--text] [--database FILE]
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <firebird/Interface.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "r5emptywindow: %s\n", what);
    std::exit(1);
}

// The client library is loaded only here, so that the empty window does not carry it.
void openDatabase(const char *file)
{
    void *client = dlopen("libfbclient.so.2", RTLD_NOW);
    if (!client)
        fail(dlerror());
    using MasterInterface = Firebird::IMaster *(*)();
    const auto masterInterface = reinterpret_cast<MasterInterface>(dlsym(client, "fb_get_master_interface"));
    if (!masterInterface)
        fail("the client library has no fb_get_master_interface");
    Firebird::IMaster *master = masterInterface();
    Firebird::CheckStatusWrapper status(master->getStatus());
    Firebird::IXpbBuilder *parameters =
        master->getUtilInterface()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0);
    parameters->insertString(&status, isc_dpb_config, "Providers = Engine12");
    parameters->insertString(&status, isc_dpb_user_name, "SYSDBA");
    parameters->insertString(&status, isc_dpb_lc_ctype, "UTF8");
    parameters->insertInt(&status, isc_dpb_sql_dialect, 1);
    // Held to the end of the process, as the program holds its connection.
    master->getDispatcher()->attachDatabase(&status, file, parameters->getBufferLength(&status),
                                            parameters->getBuffer(&status));
    if (status.getState() & Firebird::IStatus::STATE_ERRORS)
        fail("the database cannot be opened");
}

class Window : public QWidget
{
public:
    explicit Window(const char *databaseFile)
        : m_databaseFile(databaseFile)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (m_databaseFile && !m_opened) {
            m_opened = true;
            QTimer::singleShot(0, this, [this] { openDatabase(m_databaseFile); });
        }
    }

private:
    const char *m_databaseFile;
    bool m_opened = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    bool text = false;
    const char *databaseFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--text") == 0)
            text = true;
        else if (std::strcmp(argv[i], "--database") == 0 && i + 1 < argc)
            databaseFile = argv[++i];
        else
            fail("usage: r5emptywindow [--text] [--database FILE]");
    }
    Window window(databaseFile);
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(1024, 768);
    if (text) {
        auto *line = new QLabel(QStringLiteral("Level 1: blinds 25 / 50"), &window);
        line->move(20, 20);
    }
    window.show();
    return application.exec();
}
