#include "FRMDepuracionMovimientosStock.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "DepuracionMovimientosStock.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasCombos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FRMDepuracionMovimientosStock::FRMDepuracionMovimientosStock(QWidget *padre)
    : QDialog(padre), Panel(new QWidget),
      TXTHastaFecha(new EditFecha), COMCodigo{new ComboMultiColumna, new ComboMultiColumna},
      LABEL2(new QLabel), LABEL4(new QLabel),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(Panel, CMDAceptar, CMDCancelar)
{
    setObjectName(QStringLiteral("FRMDepuracionMovimientosStock"));
    setWindowTitle(DepuracionMovimientosStock::kTitulo);
    Panel->setObjectName(QStringLiteral("Panel"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    COMCodigo[0]->setObjectName(QStringLiteral("COMCodigo0"));
    COMCodigo[1]->setObjectName(QStringLiteral("COMCodigo1"));
    LABEL2->setObjectName(QStringLiteral("LABEL2"));
    LABEL4->setObjectName(QStringLiteral("LABEL4"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));

    auto *fecha = new QGroupBox(QStringLiteral("&Hasta Fecha"));
    (new QVBoxLayout(fecha))->addWidget(TXTHastaFecha);
    auto *codigos = new QGroupBox(QStringLiteral("Generación Unico Movimiento de Depurados"));
    auto *filasCodigos = new QFormLayout(codigos);
    filasCodigos->addRow(QStringLiteral("Código &Entrada"), COMCodigo[0]);
    filasCodigos->addRow(QStringLiteral("Código &Salida"), COMCodigo[1]);
    auto *datos = new QVBoxLayout(Panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(fecha);
    datos->addWidget(codigos);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    filas->addRow(QStringLiteral("Artículo"), LABEL4);
    filas->addRow(QStringLiteral("Operación"), LABEL2);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);
    RutinasDorsel::CargoComboTablas(*COMCodigo[0], QStringLiteral("12"), 2, 15,
                                    QStringLiteral("VME"));
    RutinasDorsel::CargoComboTablas(*COMCodigo[1], QStringLiteral("12"), 2, 15,
                                    QStringLiteral("VMS"));
    TXTHastaFecha->setValor(DatosGenerales.PeriodoStock.AsientoHasta);

    connect(CMDAceptar, &QPushButton::clicked, this, &FRMDepuracionMovimientosStock::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMDepuracionMovimientosStock::Cancelo);
    // A double click puts back the last stock accounting date.
    RutinasGenerales::PreparoFecha(*this, *TXTHastaFecha, CMDCancelar, Dialogos::Icono::Exclamacion,
                                   [] { return DatosGenerales.PeriodoStock.AsientoHasta; });
}

void FRMDepuracionMovimientosStock::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMDepuracionMovimientosStock::Acepto()
{
    const char *const faltantes[] = {"Codigo de Entrada Inexistente",
                                     "Codigo de Salida Inexistente"};
    for (int c = 0; c < 2; ++c)
        if (COMCodigo[c]->ListIndex() < 0) {
            Dialogos::MsgBox(QString::fromLatin1(faltantes[c]), Dialogos::Icono::Exclamacion,
                             windowTitle());
            COMCodigo[c]->setFocus();
            return;
        }
    const QDate hasta = TXTHastaFecha->Valor();
    if (!hasta.isValid()) {
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                         windowTitle());
        TXTHastaFecha->setFocus();
        return;
    }
    QString pregunta;
    QString titulo = windowTitle();
    if (RutinasDorsel::ConfirmoDepuracion(pregunta, titulo) != 6) {
        CMDCancelar->setFocus();
        return;
    }
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        DepuracionMovimientosStock::Proceso(
            {hasta, COMCodigo[0]->Valor(), COMCodigo[1]->Valor()},
            {[this](const QString &estado) { LABEL2->setText(estado); },
             [this](const QString &articulo) { LABEL4->setText(articulo); }, cancelacionPedida});
    });
    LABEL2->clear();
    LABEL4->clear();
}

void FRMDepuracionMovimientosStock::Cancelo()
{
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void FRMDepuracionMovimientosStock::reject()
{
    // The close box and Escape during a run ask to cancel it, as the button does.
    Cancelo();
}
