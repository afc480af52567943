#include "tpanel_tavo.h"

tpanel_tavo::tpanel_tavo(QWidget *parent) : QFrame(parent)
{
    // A panel as the classic toolkit builds one: a one-pixel raised bevel.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}
