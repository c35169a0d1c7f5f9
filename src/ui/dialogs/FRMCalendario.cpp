/*
 * Lets the user pick a day and hands it back through the globals FechaCalendario and Encontrado.
 * The starting date must be set before construction, because the constructor reads it; once the
 * dialog closes, Encontrado tells whether a day was accepted.
 */
#include "FRMCalendario.h"

#include "Botonera.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QDate FechaCalendario;

FRMCalendario::FRMCalendario(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_calendario(new QCalendarWidget(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMCalendario"));
    setWindowTitle(QStringLiteral("Calendario"));
    m_calendario->setObjectName(QStringLiteral("Calendar1"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *botones = FilaALaDerecha({m_aceptar, m_cancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_calendario);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_aceptar, &QPushButton::clicked, this, [this] {
        // Both globals are written before accept() closes the dialog, so whoever reacts to the
        // closing already finds the result.
        Encontrado = true;
        FechaCalendario = m_calendario->selectedDate();
        accept();
    });
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on a day accepts it.
    connect(m_calendario, &QCalendarWidget::activated, m_aceptar, &QPushButton::click);

    RutinasGenerales::InicializoFormulario(this);
    // Clears a true left by an earlier search, since cancelling only rejects the dialog and writes
    // neither global.
    Encontrado = false;
    // An invalid date, such as the initial null one, opens on today; otherwise the last date left
    // there is selected.
    m_calendario->setSelectedDate(FechaCalendario.isValid() ? FechaCalendario
                                                            : QDate::currentDate());
    // Enter on the calendar accepts the day (the calendar keeps it); Esc cancels.
    m_aceptar->setDefault(true);
}
