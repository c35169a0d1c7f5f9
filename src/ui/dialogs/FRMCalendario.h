#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;

// The date the calendar shows when it opens and, once the user accepts, the date chosen.
extern QDate FechaCalendario;

// Picks a date on a month calendar: "&Aceptar" (or a double click on a day) leaves it in
// FechaCalendario with Encontrado on; "&Cancelar", Esc or the close box leave Encontrado off.
class FRMCalendario final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMCalendario(QWidget *parent = nullptr);

    QCalendarWidget *Calendar1() const { return m_calendario; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

private:
    QCalendarWidget *m_calendario;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
