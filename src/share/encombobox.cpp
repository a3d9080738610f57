/*
 * Swallows wheel events by accepting them without calling QComboBox's handler.
 */
#include "share/encombobox.h"

#include <QWheelEvent>

CEnComboBox::CEnComboBox(QWidget* parent) : QComboBox(parent) {}

void CEnComboBox::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
