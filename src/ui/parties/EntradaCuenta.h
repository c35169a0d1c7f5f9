#pragma once

#include "TablaDeCampos.h"

#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <memory>

class EditFecha;
class QObject;
class QPushButton;

// The panels both account windows are built of, made parentless for the window to place: the
// list's, the entry's and the entry's head over its tabs, with the field tables of the list, the
// head and the voucher data that the window fills in.
class PanelesCuenta
{
protected:
    std::unique_ptr<Campos::Tabla> m_lista;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    std::unique_ptr<Campos::Tabla> m_datos;
    QWidget *m_panelLista = new QWidget;
    QWidget *m_panelEntrada = new QWidget;
    QWidget *m_panelCabeza = new QWidget;
    QTabWidget *m_tabs = new QTabWidget;
};

// What the entry panels of the customer and supplier account windows do alike.
namespace EntradaCuenta {

// The panel ("PNLEntrada"): its head ("PNLCabeza") over the tabs, "Aceptar" and "Cancelar"
// ("CMDAceptar2", "CMDCancelar2") at the right of its foot; the dates and numbers of its
// fields by the shared conventions, leaving through "Cancelar" spared.
void ArmoPanel(QWidget &ventana, QWidget &panel, QWidget &cabeza, QTabWidget &pestanas,
               QPushButton &aceptar, QPushButton &cancelar, const Campos::Tabla &datos);

// The window's two panels stacked as its layout, one shown at a time: the list ("PNLLista")
// over the entry panel.
void Apilo(QWidget &ventana, QWidget &lista, QWidget &entrada);

// A date field left with digits but no valid date, the focus gone anywhere but to a cancel
// button (`cancela` says which the widget is): once the shared check has said "Fecha inválida", the
// window's own mend of the field (`repongo`) runs, unless the field has gone meanwhile. True
// when the event is a date field's focus-out, which the window lets go on.
bool FechaInvalida(QObject &ventana, QObject *objeto, int tipoEvento,
                   std::function<bool(const QWidget *destino)> cancela,
                   std::function<void(EditFecha &)> repongo);

} // namespace EntradaCuenta
