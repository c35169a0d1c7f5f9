/*
 * Takes an article range, a date range and a set of deposits, and deletes the matching inventory
 * counts. The constructor loads the deposits the user may use and proposes the dates of the stock
 * period; Acepto checks the choice, asks for confirmation and runs DepuracionInventario::Proceso
 * through m_corrida. The panel, both buttons and the run itself come from VentanaCorrida, and
 * m_rango serves the two article fields through eventFilter.
 */
#include "FRMDepuracionInventario.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "DatosGenerales.h"
#include "DepuracionInventario.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "RangoDeCodigos.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasCombos.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

// m_rango keeps company with the two fields and the cancel button, so it has to be built after
// them: the button belongs to the base class, and TXTCampo is declared earlier in this one.
FRMDepuracionInventario::FRMDepuracionInventario(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMDepuracionInventario"),
                     DepuracionInventario::kTitulo, QStringLiteral("Panel")),
      TXTCampo{new EditTexto, new EditTexto}, TXTDesdeFecha(new EditFecha),
      TXTHastaFecha(new EditFecha), LSTDepositos(new ListaDeSeleccion),
      m_rango(*this, *TXTCampo[0], *TXTCampo[1], *m_cancelar)
{
    TXTCampo[0]->setObjectName(QStringLiteral("TXTCampo0"));
    TXTCampo[1]->setObjectName(QStringLiteral("TXTCampo1"));
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    LSTDepositos->setObjectName(QStringLiteral("LSTDepositos"));
    // Each click adds or removes one deposit without touching the others; Acepto walks the rows to
    // collect them.
    LSTDepositos->setSelectionMode(QAbstractItemView::MultiSelection);

    QGroupBox *articulos =
        MarcoDesdeHasta(QStringLiteral("Número de Artículo"), TXTCampo[0], TXTCampo[1]);
    QGroupBox *fechas =
        MarcoDesdeHasta(QStringLiteral("Fecha Toma Inventario"), TXTDesdeFecha, TXTHastaFecha);
    auto *depositos = new QGroupBox(QStringLiteral("&Depósitos"));
    (new QVBoxLayout(depositos))->addWidget(LSTDepositos);
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(articulos);
    datos->addWidget(fechas);
    datos->addWidget(depositos);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);
    RutinasSarvel::CargoListaDepositos(*LSTDepositos, {}, true);
    // A deposit the user may not use is not offered to purge either.
    RutinasDorsel::QuitoItemsRestringidos(*LSTDepositos, QStringLiteral("D"), 2);
    // The proposed range is the Asiento pair of the stock period, the same one the double click
    // restores.
    TXTDesdeFecha->setValor(DatosGenerales.PeriodoStock.AsientoDesde);
    TXTHastaFecha->setValor(DatosGenerales.PeriodoStock.AsientoHasta);

    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionInventario::Acepto);
    AlClicDerecho(LSTDepositos, [this](Qt::KeyboardModifiers) {
        RutinasDorsel::AlternoSeleccionLista(*LSTDepositos);
    });
    // A double click puts back the bounds of the stock's second date range.
    RutinasGenerales::PreparoFecha(*this, *TXTDesdeFecha, m_cancelar, Dialogos::Icono::Exclamacion,
                                   [] { return DatosGenerales.PeriodoStock.AsientoDesde; });
    // The lambda reads DatosGenerales when it is called, so it gives the period in force at that
    // moment and not the one seen when the window opened.
    RutinasGenerales::PreparoFecha(*this, *TXTHastaFecha, m_cancelar, Dialogos::Icono::Exclamacion,
                                   [] { return DatosGenerales.PeriodoStock.AsientoHasta; });
}

// The range helper sees each event first. If it returns true the event stops there; otherwise
// QDialog handles it.
bool FRMDepuracionInventario::eventFilter(QObject *objeto, QEvent *evento)
{
    return m_rango.Evento(objeto, evento) || QDialog::eventFilter(objeto, evento);
}

void FRMDepuracionInventario::Acepto()
{
    QStringList depositos;
    // The deposit code is the first two characters of the row, so a row that starts with 03 adds
    // "03".
    for (int i = 0; i < LSTDepositos->ListCount(); ++i)
        if (LSTDepositos->Selected(i))
            depositos << LSTDepositos->List(i).left(2);
    // No deposit selected is not taken as all of them: nothing is deleted and the focus goes to
    // the list.
    if (depositos.isEmpty()) {
        LSTDepositos->setFocus();
        return;
    }
    if (!RutinasGenerales::FechasValidas(*this, {TXTDesdeFecha, TXTHastaFecha}))
        return;
    // Asked last, once deposits and dates have passed, so that a yes leads straight to the
    // deletion.
    if (!DepuracionConfirmada())
        return;
    // The article bounds go as typed, empty ones included. The lambda uses the local deposit list
    // by reference and must finish before this method returns.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        DepuracionInventario::Proceso({TXTCampo[0]->text(), TXTCampo[1]->text(), depositos,
                                       TXTDesdeFecha->Valor(), TXTHastaFecha->Valor()},
                                      cancelacionPedida);
    });
}
