/*
 * Gathers the ranges, the kind of update and its value, and hands them to
 * ActualizacionCredito::Proceso as one Pedido. m_corrida sits between the buttons and the run:
 * Acepto starts the work through it, and Cancelo asks it whether the window may close. Proceso
 * reports back through two callbacks, one that writes each customer into the labels and one that
 * says whether a cancel was requested.
 */
#include "FRMActCredito.h"

#include "ActualizacionCredito.h"
#include "Botonera.h"
#include "ClicDerecho.h"
#include "EditNumero.h"
#include "ListaOpciones.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesTeclado.h"
#include "RutinasPemrinConsultas.h"
#include "Ventanas.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both arrays go by the index of OPTTipo: row 1 shows "Importe" and sends "I". They must keep the
// same order and length, and the limit of 3 in CambioTipo and Acepto must follow them.
const char *const kTipos[] = {"Porcentaje", "Importe", "Importe Fijo"};
const char *const kLetras[] = {"P", "I", "F"};

// Fills the caller's array through a reference to it, so both pointers are set on return. The
// fields are named by index, as in TXTCampo_0 and TXTCampo_1, and end up as children of the
// returned box.
QGroupBox *Rango(const QString &titulo, QLineEdit *(&campos)[2], const char *nombre)
{
    auto *marco = new QGroupBox(titulo);
    auto *filas = new QFormLayout(marco);
    for (int i = 0; i < 2; ++i) {
        campos[i] = new QLineEdit;
        campos[i]->setObjectName(QLatin1String(nombre) + QLatin1Char('_') + QString::number(i));
        campos[i]->setMaxLength(7);
        filas->addRow(i == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"), campos[i]);
    }
    return marco;
}

} // namespace

FRMActCredito::FRMActCredito(QWidget *padre)
    : QDialog(padre), Panel(new QWidget), OPTTipo(new ListaOpciones),
      FRAValor(new QGroupBox(QStringLiteral("&Porcentaje"))), TXTValor(new EditNumero),
      LBLCliente(new QLabel), LBLRazonSocial(new QLabel),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(Panel, CMDAceptar, CMDCancelar)
{
    setObjectName(QStringLiteral("FRMActCredito"));
    setWindowTitle(ActualizacionCredito::kTitulo);
    auto *rangos = new QHBoxLayout;
    rangos->addWidget(Rango(QStringLiteral("Número de Cliente"), TXTCampo, "TXTCampo"));
    rangos->addWidget(Rango(QStringLiteral("Agrupamiento"), TXTAgrupamiento, "TXTAgrupamiento"));
    OPTTipo->setObjectName(QStringLiteral("OPTTipo"));
    for (const char *tipo : kTipos)
        OPTTipo->AddItem(QString::fromLatin1(tipo));
    OPTTipo->setListIndex(0);
    auto *tipo = new QGroupBox(QStringLiteral("&Tipo de Actualización"));
    (new QVBoxLayout(tipo))->addWidget(OPTTipo);
    TXTValor->setObjectName(QStringLiteral("TXTValor"));
    TXTValor->setFmtDecDigits(2);
    (new QVBoxLayout(FRAValor))->addWidget(TXTValor);
    FRAValor->setObjectName(QStringLiteral("FRAValor"));
    auto *valores = new QHBoxLayout;
    valores->addWidget(tipo);
    valores->addWidget(FRAValor, 1);
    auto *datos = new QVBoxLayout(Panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(rangos);
    datos->addLayout(valores);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    LBLCliente->setObjectName(QStringLiteral("LBLCliente"));
    LBLRazonSocial->setObjectName(QStringLiteral("LBLRazonSocial"));
    filas->addRow(QStringLiteral("Cliente"), LBLCliente);
    filas->addRow(QStringLiteral("Razón Social"), LBLRazonSocial);
    QHBoxLayout *botones = Botonera(CMDAceptar, CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel);
    todo->addWidget(proceso);
    todo->addLayout(botones);
    RutinasGenerales::InicializoFormulario(this);

    // Connected after the first setListIndex(0), so that call does not reach CambioTipo; the
    // opening title comes from the constructor's initial "&Porcentaje".
    connect(OPTTipo, &ListaOpciones::Cambio, this, &FRMActCredito::CambioTipo);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMActCredito::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMActCredito::Cancelo);
    for (QLineEdit *campo : {TXTCampo[0], TXTCampo[1], TXTAgrupamiento[0], TXTAgrupamiento[1]})
        campo->installEventFilter(this);
    for (QLineEdit *campo : TXTCampo)
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { ConsultoCliente(*campo); });
    AlClicDerecho(TXTValor, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
}

void FRMActCredito::CambioTipo(int indice)
{
    // An index outside the list, such as -1 for no choice, keeps the last title. The ampersand
    // gives the box its Alt key: index 2 shows "&Importe Fijo".
    if (indice >= 0 && indice < 3)
        FRAValor->setTitle(QLatin1Char('&') + QString::fromLatin1(kTipos[indice]));
}

void FRMActCredito::ConsultoCliente(QLineEdit &campo)
{
    if (RutinasPemrin::ConsultoGeneral(campo, QStringLiteral("C")))
        RutinasGenerales::PasoSiguienteControl(this);
}

bool FRMActCredito::eventFilter(QObject *objeto, QEvent *evento)
{
    // Null when the object is not a line edit; the comparisons below then fail, because the four
    // fields exist before the filter is installed. Qt has already moved the focus when FocusOut
    // arrives, so hasFocus on the cancel button tells where the user went, and leaving for it does
    // not complete the code.
    auto *campo = qobject_cast<QLineEdit *>(objeto);
    if (campo == TXTCampo[0] || campo == TXTCampo[1]) {
        // Leaving a code completes it to the levels of the customers' codes.
        if (evento->type() == QEvent::FocusOut && !CMDCancelar->hasFocus() &&
            !campo->text().trimmed().isEmpty())
            RutinasSarvel::CompletoCodigoNiveles(*campo, QStringLiteral("C"));
    }
    // A double click on a "Hasta" field copies its "Desde" and moves on.
    if (evento->type() == QEvent::MouseButtonDblClick &&
        (campo == TXTCampo[1] || campo == TXTAgrupamiento[1])) {
        campo->setText((campo == TXTCampo[1] ? TXTCampo[0] : TXTAgrupamiento[0])->text());
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMActCredito::keyPressEvent(QKeyEvent *evento)
{
    // Enter works as Tab here. Passed on to QDialog it would press the default button and could
    // start the run from a half-filled form.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMActCredito::Acepto()
{
    const int tipo = OPTTipo->ListIndex();
    // The fields are read once, before the run, so later changes on screen do not reach it. An
    // index outside the list falls back to "P", while index 2 sends "F".
    const ActualizacionCredito::Pedido pedido{
        .clienteDesde = TXTCampo[0]->text(),
        .clienteHasta = TXTCampo[1]->text(),
        .grupoDesde = TXTAgrupamiento[0]->text(),
        .grupoHasta = TXTAgrupamiento[1]->text(),
        .tipo = QString::fromLatin1(kLetras[tipo >= 0 && tipo < 3 ? tipo : 0]),
        .valor = TXTValor->Valor()};
    LBLCliente->clear();
    LBLRazonSocial->clear();
    // The closure refers to the local pedido, so it has to be done with it before Acepto returns.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        ActualizacionCredito::Proceso(pedido,
                                      {[this](const QString &codigo, const QString &nombre) {
                                           LBLCliente->setText(codigo);
                                           LBLRazonSocial->setText(nombre);
                                       },
                                       cancelacionPedida});
    });
}

void FRMActCredito::Cancelo()
{
    // The base reject is named outright because this class overrides reject to call Cancelo; a
    // plain reject() would recurse without end. While m_corrida answers false the window stays
    // open.
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void FRMActCredito::reject()
{
    // The close box and Escape during a run ask to cancel it, as the button does.
    Cancelo();
}
