/*
 * Takes its request from the shared parameters when built and, on acceptance, writes the answer
 * over some of the same slots. The panel holds the figures; this dialog prepares it, asks it to
 * recalculate and reads the results. The parameters must therefore be set before construction, and
 * the answers read before another use of them.
 */
#include "FRMCobranza.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasSarvelTiposComprobante.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using RutinasGenerales::ParametrosEntero;
using RutinasGenerales::ParametrosNumero;
using RutinasGenerales::ParametrosTexto;

FRMCobranza::FRMCobranza(QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_panel(new PanelCobro(MatrizCobros, PanelCobro::Uso::Dialogo)), m_titulo(new QLabel),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar")))
{
    setObjectName(QStringLiteral("FRMCobranza"));
    setWindowTitle(QStringLiteral("Cobranza"));
    m_titulo->setObjectName(QStringLiteral("LabelTit"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    QFont negrita = m_titulo->font();
    negrita.setBold(true);
    m_titulo->setFont(negrita);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(m_titulo);
    disposicion->addWidget(m_panel);
    disposicion->addWidget(m_aceptar, 0, Qt::AlignLeft);

    // Opening.
    RutinasGenerales::InicializoFormulario(this);
    // Both are shared with the line dialog, so what an earlier payment left in them is dropped
    // before this one starts.
    MatrizCobros = {};
    RenglonCobro = {};
    // Kept in members because acepto needs them later, when text 6 is about to be replaced by the
    // answer.
    m_saldoCero = ParametrosTexto[2].trimmed();
    m_codigoPropuesto = ParametrosTexto[6].trimmed();
    ComboMultiColumna *codigo = m_panel->COMCodigoRC();
    codigo->setValor(m_codigoPropuesto);
    // A proposed code that is not in the list gives way to the first one.
    if (codigo->ListIndex() < 0 && codigo->ListCount() > 0)
        codigo->setListIndex(0);
    codigo->setEnabled(m_saldoCero == QLatin1String("N"));
    m_titulo->setText(
        QStringLiteral("Cliente: ") + ParametrosTexto[3].trimmed() +
        QStringLiteral("  Comprobante: ") + ParametrosTexto[4].trimmed() + QLatin1Char(' ') +
        RutinasDorsel::FormateoNumeroCorto(ParametrosTexto[5].trimmed(), DatosGenerales.PAIS));
    m_panel->Preparo(ParametrosNumero[0], ParametrosTexto[0], ParametrosTexto[1], ParametroFecha);
    m_panel->setTotal(ParametrosNumero[1]);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMCobranza::acepto);
}

FRMCobranza::~FRMCobranza() = default;

int FRMCobranza::exec()
{
    // Every foreign figure of the dialog is a division by the invoice's rate.
    if (m_panel->Cobro().cotizacion == 0) {
        Dialogos::MsgBox(QStringLiteral("La cotización del comprobante es cero: no se puede "
                                        "ingresar la cobranza."),
                         Dialogos::Icono::Exclamacion, windowTitle());
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void FRMCobranza::acepto()
{
    // Zero amounts add no line; the call only brings the totals up to date.
    m_panel->Calculo(0, 0, 1);
    if (m_saldoCero == QLatin1String("S")) {
        // SaldoEnEfectivo works on a copy. Its cash goes into the panel's field, and the second
        // Calculo lets the totals answered below take it in: an invoice of 1000 with 600 in cash
        // ends with 1000.
        CobroFacturacion::Cobro cobro = m_panel->Cobro();
        CobroFacturacion::SaldoEnEfectivo(cobro);
        m_panel->TXTEfectivoML()->setValor(cobro.efectivoML);
        m_panel->Calculo(0, 0, 1);
    }
    // Without receipt codes to choose from, the one proposed stands.
    const QString elegido = m_panel->COMCodigoRC()->Valor();
    ParametrosTexto[6] = elegido.isEmpty() ? m_codigoPropuesto : elegido;
    const CobroFacturacion::Cobro &cobro = m_panel->Cobro();
    // Numbers 0 and 1 came in as the rate and the total; from here on they are answers and can't
    // be read as the request.
    ParametrosNumero[0] = m_panel->Totales().cobrado;
    ParametrosNumero[1] = cobro.efectivoML;
    ParametrosNumero[2] = cobro.efectivoME;
    ParametrosNumero[3] = m_panel->BonoNacLocal();
    ParametrosNumero[4] = m_panel->BonoProvLocal();
    ParametrosEntero[0] = qint16(m_panel->UltimaFila());
    accept();
}
