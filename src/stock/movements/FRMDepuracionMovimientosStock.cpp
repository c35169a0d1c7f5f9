/*
 * Builds the window that purges stock movements up to a date and starts the run. The constructor
 * creates the inputs and the two progress labels and connects the accept button to Acepto. Acepto
 * checks the codes, asks for the confirmation and hands date and codes to the process, whose
 * callbacks write into the labels while it works.
 */
#include "FRMDepuracionMovimientosStock.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "DepuracionMovimientosStock.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasCombos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

FRMDepuracionMovimientosStock::FRMDepuracionMovimientosStock(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMDepuracionMovimientosStock"),
                     DepuracionMovimientosStock::kTitulo, QStringLiteral("Panel")),
      TXTHastaFecha(new EditFecha), COMCodigo{new ComboMultiColumna, new ComboMultiColumna},
      LABEL2(new QLabel), LABEL4(new QLabel)
{
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    COMCodigo[0]->setObjectName(QStringLiteral("COMCodigo0"));
    COMCodigo[1]->setObjectName(QStringLiteral("COMCodigo1"));
    LABEL2->setObjectName(QStringLiteral("LABEL2"));
    LABEL4->setObjectName(QStringLiteral("LABEL4"));

    QGroupBox *fecha = MarcoHastaFecha(TXTHastaFecha);
    auto *codigos = new QGroupBox(QStringLiteral("Generación Unico Movimiento de Depurados"));
    auto *filasCodigos = new QFormLayout(codigos);
    filasCodigos->addRow(QStringLiteral("Código &Entrada"), COMCodigo[0]);
    filasCodigos->addRow(QStringLiteral("Código &Salida"), COMCodigo[1]);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    filas->addRow(QStringLiteral("Artículo"), LABEL4);
    filas->addRow(QStringLiteral("Operación"), LABEL2);
    Disposicion({fecha, codigos}, {proceso});
    RutinasGenerales::InicializoFormulario(this);
    // Both combos load the same table and differ only in the last argument. Index 0 is the entry
    // code and index 1 the exit code, and the messages in Acepto rely on that order.
    RutinasDorsel::CargoComboTablas(*COMCodigo[0], QStringLiteral("12"), 2, 15,
                                    QStringLiteral("VME"));
    RutinasDorsel::CargoComboTablas(*COMCodigo[1], QStringLiteral("12"), 2, 15,
                                    QStringLiteral("VMS"));
    TXTHastaFecha->setValor(DatosGenerales.PeriodoStock.AsientoHasta);

    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionMovimientosStock::Acepto);
    // A double click puts back the last stock accounting date.
    RutinasGenerales::PreparoFecha(*this, *TXTHastaFecha, m_cancelar, Dialogos::Icono::Exclamacion,
                                   [] { return DatosGenerales.PeriodoStock.AsientoHasta; });
}

void FRMDepuracionMovimientosStock::Acepto()
{
    const char *const faltantes[] = {"Codigo de Entrada Inexistente",
                                     "Codigo de Salida Inexistente"};
    // A negative ListIndex means that nothing is chosen. The first combo that fails ends the
    // check, so with both empty the user is told of the entry code alone.
    for (int c = 0; c < 2; ++c)
        if (COMCodigo[c]->ListIndex() < 0) {
            Dialogos::MsgBox(QString::fromLatin1(faltantes[c]), Dialogos::Icono::Exclamacion,
                             windowTitle());
            COMCodigo[c]->setFocus();
            return;
        }
    if (!DepuracionPedida({TXTHastaFecha}))
        return;
    // The lambda holds this date by reference, so it may run only while Acepto has not returned.
    const QDate hasta = TXTHastaFecha->Valor();
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        DepuracionMovimientosStock::Proceso(
            {hasta, COMCodigo[0]->Valor(), COMCodigo[1]->Valor()},
            {[this](const QString &estado) { LABEL2->setText(estado); },
             [this](const QString &articulo) { LABEL4->setText(articulo); }, cancelacionPedida});
    });
    // Cleared however the run ended, so no article or step of a finished run stays on view.
    LABEL2->clear();
    LABEL4->clear();
}
