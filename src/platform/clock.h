#pragma once
#include <QDate>
#include <optional>

// "Today" for the whole program. Tests fix it so that nothing depends on the
// day the suite happens to run.
class Clock
{
public:
    static QDate today();
    static void setToday(std::optional<QDate> fixed);
};
