// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <exception>
#include <QCoreApplication>

// Failures a handler raises; the one place that runs handlers turns them into
// the standard error box (see ErrorBox::guard).
class Exception : public std::exception
{
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A list asked for an index it does not have.
class EListError : public Exception
{
public:
    explicit EListError(qsizetype index)
        : Exception(QStringLiteral("List index out of bounds (%1)").arg(index)) {}
};

// A text that should spell a number does not.
class EConvertError : public Exception
{
public:
    explicit EConvertError(const QString &text)
        : Exception(QStringLiteral("'%1' is not a valid integer value").arg(text)) {}
};

// The settings file could not be written, with the reason the system gave.
class EIniFileException : public Exception
{
public:
    // The write failure keeps the words users of the program have always
    // seen in this box; every other message of ours is Russian.
    explicit EIniFileException(const QString &fileName)
        : Exception(QStringLiteral("Unable to write to %1").arg(fileName)) {}
    EIniFileException(const QString &fileName, const QString &reason)
        : Exception(QStringLiteral("Unable to write to %1: %2").arg(fileName, reason)) {}

protected:
    struct Text {};
    EIniFileException(Text, const QString &message) : Exception(message) {}
};

// The settings file was not written because it could not be read at start:
// writing would have replaced what it holds with what the program did not see.
class EIniFileNotRead : public EIniFileException
{
public:
    EIniFileNotRead(const QString &fileName, const QString &reason)
        : EIniFileException(Text{}, QCoreApplication::translate("IniFile", "%1 не сохранён: при запуске его не удалось прочитать (%2)")
                                        .arg(fileName, reason)) {}
};

// The printer could not do what was asked of it.
class EPrinterError : public Exception
{
public:
    using Exception::Exception;
};
