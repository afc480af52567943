// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the print service and telling whether it can be reached.
#include "printservice.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening socket that accepts connections into its backlog: enough for
// a connection to open. Closed when it goes.
class Listener
{
public:
    // A local socket at path.
    explicit Listener(const QByteArray &path)
    {
        // SOCK_CLOEXEC keeps the descriptor from passing to a program started by exec.
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // The chain stops at the first call that fails, and ok() is then false. Nothing calls
        // accept(): the system completes connections to a listening socket by itself.
        m_ok = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
               && ::listen(m_fd, 4) == 0;
    }
    // A TCP port of this machine, chosen by the system.
    Listener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays 0, which asks the system for a free one. After binding, getsockname()
        // writes the port it chose back into this address.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        m_ok = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
               && ::listen(m_fd, 4) == 0
               && ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) == 0;
        // If an earlier step failed this is not a usable port, so ok() has to be checked before
        // port().
        m_port = ntohs(address.sin_port);
    }
    ~Listener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    bool ok() const { return m_ok; }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
    bool m_ok = false;
};

} // namespace

class tst_PrintService : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and each data row, also after a failed one, so no address is left for
    // the next.
    void cleanup() { qunsetenv("CUPS_SERVER"); }

    void serverFromTheEnvironment();
    void reachable_data();
    void reachable();
};

void tst_PrintService::serverFromTheEnvironment()
{
    qputenv("CUPS_SERVER", "printhost:8631");
    QCOMPARE(PrintService::serverAddress(), QStringLiteral("printhost:8631"));
    qunsetenv("CUPS_SERVER");
    // Without the variable the address depends on the machine, so the test only asks that there is
    // one.
    QVERIFY(!PrintService::serverAddress().isEmpty());
}

void tst_PrintService::reachable_data()
{
    QTest::addColumn<QString>("server");   // %1: the test's folder, %2: a listening port
    QTest::addColumn<bool>("reachable");
    QTest::newRow("local socket listening") << "%1/cups.sock" << true;
    QTest::newRow("no such local socket") << "%1/gone.sock" << false;
    // The path exists but nothing can be connected to, so finding the file is not enough for a
    // true answer.
    QTest::newRow("file that is no socket") << "%1/plain" << false;
    QTest::newRow("port listening") << "127.0.0.1:%2" << true;
    // The part from the slash on must not spoil the reading of the port number.
    QTest::newRow("port listening, CUPS version suffix") << "127.0.0.1:%2/version=1.1" << true;
    QTest::newRow("IPv4 in brackets") << "[127.0.0.1]:%2" << true;
    QTest::newRow("port closed") << "127.0.0.1:1" << false;
    QTest::newRow("port not a number") << "127.0.0.1:ipp" << false;
    // The .invalid domain is reserved and never resolves.
    QTest::newRow("unknown host") << "no-such-host.invalid" << false;
}

void tst_PrintService::reachable()
{
    QFETCH(QString, server);
    QFETCH(bool, reachable);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both listeners live to the end of the function, so their sockets are open while reachable()
    // is asked.
    const Listener local(QFile::encodeName(dir.filePath(QStringLiteral("cups.sock"))));
    QVERIFY(local.ok());
    const Listener port;
    QVERIFY(port.ok());
    QFile plain(dir.filePath(QStringLiteral("plain")));
    // Opening for writing creates the file, which stays empty.
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    const QString address = QString(server)
                                .replace(QStringLiteral("%1"), dir.path())
                                .replace(QStringLiteral("%2"), QString::number(port.port()));
    qputenv("CUPS_SERVER", address.toUtf8());
    // The address comes back whole, version suffix included, so taking it apart is left to
    // reachable().
    QCOMPARE(PrintService::serverAddress(), address);
    QCOMPARE(PrintService::reachable(), reachable);
}

QTEST_MAIN(tst_PrintService)
#include "tst_printservice.moc"
