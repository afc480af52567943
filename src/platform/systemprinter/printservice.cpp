// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printservice.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Works out which print server applies and tests whether it takes a connection. reachable() gets
// one string from serverAddress() and reads it as a socket path if it starts with a slash,
// otherwise as a host with an optional port. Both routes end in connectTo(), which opens a socket,
// waits a bounded time and closes it again. No print request is sent, so a positive answer means
// only that something accepts connections there.
constexpr int TimeoutMs = 2000;
constexpr int DefaultPort = 631;
const char LocalSocket[] = "/run/cups/cups.sock";

// The first matching line wins. A line starting with "#" does not match, because only blanks may
// precede the keyword; a missing file or entry gives an empty string, which sends the caller to
// its next source.
QString serverNameIn(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    static const QRegularExpression line(QStringLiteral("^\\s*ServerName\\s+(\\S+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    while (!in.atEnd()) {
        const auto match = line.match(in.readLine());
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

// Waits for a non-blocking connect to finish; true when it succeeded.
bool finishConnect(int fd)
{
    pollfd p{fd, POLLOUT, 0};
    int ready;
    do
        ready = ::poll(&p, 1, TimeoutMs);
    while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return false;
    // A socket also becomes writable when its connect has failed, so the poll result alone proves
    // nothing; SO_ERROR holds the real outcome, 0 for success.
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool connectTo(const sockaddr *address, socklen_t length, int family)
{
    // Non-blocking, so that an unresponsive host cannot hold connect() for the system's own, much
    // longer timeout; EINPROGRESS then hands the wait to finishConnect().
    const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool connected = ::connect(fd, address, length) == 0;
    if (!connected && errno == EINPROGRESS)
        connected = finishConnect(fd);
    ::close(fd);
    return connected;
}

bool localSocketAccepts(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly shorter than the array: the zeroed structure must keep a final zero after the
    // copied path. With 108 bytes in sun_path, 107 fit and 108 are refused.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return connectTo(reinterpret_cast<const sockaddr *>(&address), sizeof address, AF_UNIX);
}

bool hostAccepts(const QString &host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    bool connected = false;
    // A name may resolve to several addresses, IPv6 and IPv4; the first that accepts ends the
    // loop.
    for (addrinfo *a = found; a && !connected; a = a->ai_next)
        connected = connectTo(a->ai_addr, a->ai_addrlen, a->ai_family);
    ::freeaddrinfo(found);
    return connected;
}

} // namespace

namespace PrintService {

QString serverAddress()
{
    // Each source is consulted only while the result is still empty, so a variable set to an empty
    // string counts as unset.
    QString server = qEnvironmentVariable("CUPS_SERVER");
    if (server.isEmpty())
        server = serverNameIn(QDir::homePath() + QStringLiteral("/.cups/client.conf"));
    if (server.isEmpty())
        server = serverNameIn(QStringLiteral("/etc/cups/client.conf"));
    // The local scheduler's socket when there is one, else its TCP port.
    if (server.isEmpty())
        server = QFile::exists(QString::fromLatin1(LocalSocket)) ? QString::fromLatin1(LocalSocket)
                                                                 : QStringLiteral("localhost");
    return server;
}

bool reachable()
{
    const QString server = serverAddress();
    if (server.startsWith(QLatin1Char('/')))
        return localSocketAccepts(QFile::encodeName(server));
    // "host", "host:port", "[v6 address]:port"; a trailing "/version=..." is CUPS's own.
    QString host = server.section(QLatin1Char('/'), 0, 0);
    QString port;
    if (host.startsWith(QLatin1Char('['))) {
        // For "[::1]:8631" close is 4, the port is the text from position 6, "8631", and the host
        // is the 3 characters from position 1, "::1".
        const int close = host.indexOf(QLatin1Char(']'));
        if (close < 0)
            return false;
        if (host.mid(close + 1).startsWith(QLatin1Char(':')))
            port = host.mid(close + 2);
        host = host.mid(1, close - 1);
    } else if (host.count(QLatin1Char(':')) == 1) {
        // Exactly one colon separates host and port. An unbracketed "::1" has two, so it stays
        // whole and takes the default port.
        port = host.section(QLatin1Char(':'), 1);
        host = host.section(QLatin1Char(':'), 0, 0);
    }
    // Starts true because an empty port skips toInt(); a port such as "abc" turns it false and no
    // lookup is made.
    bool ok = true;
    const int number = port.isEmpty() ? DefaultPort : port.toInt(&ok);
    return ok && hostAccepts(host, number);
}

} // namespace PrintService
