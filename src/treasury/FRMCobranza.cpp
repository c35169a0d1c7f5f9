/*
 * Asks for a collection's code and its cash in local and foreign currency. The request and the
 * answer both travel in the shared Parametros arrays: the constructor reads the caller's values
 * and acepto writes the result over the same slots. The caller must therefore fill them before
 * creating the window and read them as soon as it closes.
 */
#include "FRMCobranza.h"

#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesRedondeo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using RutinasGenerales::ParametrosEntero;
using RutinasGenerales::ParametrosNumero;
using RutinasGenerales::ParametrosTexto;

// These flags leave the title bar without a close button, so the window is left through its
// buttons or the keyboard.
FRMCobranza::FRMCobranza(QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_codigo(new EditTexto(this)), m_efectivoML(new EditNumero(this)),
      m_efectivoME(new EditNumero(this)), m_total(new QLabel(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMCobranza"));
    setWindowTitle(QStringLiteral("Cobranza"));
    m_codigo->setObjectName(QStringLiteral("TXTCodigo"));
    m_codigo->setMaxLength(2);
    m_efectivoML->setObjectName(QStringLiteral("TXTEfectivoML"));
    m_efectivoME->setObjectName(QStringLiteral("TXTEfectivoME"));
    for (EditNumero *n : {m_efectivoML, m_efectivoME})
        n->setFmtDecDigits(DatosGenerales.DecimalImporte);
    m_total->setObjectName(QStringLiteral("LBLTotal"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));

    auto *datos = new QGridLayout;
    const auto fila = [&](int n, const QString &texto, QWidget *control) {
        auto *etiqueta = new QLabel(texto, this);
        etiqueta->setBuddy(control);
        datos->addWidget(etiqueta, n, 0);
        datos->addWidget(control, n, 1);
    };
    fila(0, QStringLiteral("Total"), m_total);
    fila(1, QStringLiteral("C&ódigo de Cobranza"), m_codigo);
    fila(2, QStringLiteral("Efectivo &") + DatosGenerales.MonedaLocal.trimmed(), m_efectivoML);
    fila(3, QStringLiteral("Efectivo ") + DatosGenerales.MonedaExt.trimmed(), m_efectivoME);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addLayout(botones);

    // The request, consumed as the window loads.
    m_cotizacion = ParametrosNumero[0];
    // Only shown as a reference: acepto does not compare the cash entered with it.
    const double total = ParametrosNumero[1];
    m_codigo->setText(ParametrosTexto[6].trimmed());
    m_total->setText(QLocale().toString(total, 'f', DatosGenerales.DecimalImporte));

    connect(m_aceptar, &QPushButton::clicked, this, &FRMCobranza::acepto);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    RutinasGenerales::InicializoFormulario(this);
}

// Cancelling bypasses this method, so the arrays then keep what the caller put in them.
void FRMCobranza::acepto()
{
    const qint16 decimales = qint16(DatosGenerales.DecimalImporte);
    const double local = m_efectivoML->Valor();
    const double extranjero = m_efectivoME->Valor();
    ParametrosTexto[6] = m_codigo->text().trimmed();
    // The total is in local currency, with the foreign cash at the quotation read on opening: 1000
    // plus 10 at 950 gives 10500. Slots 0 and 1, which held the quotation and the total requested,
    // are overwritten here.
    ParametrosNumero[0] =
        RutinasGenerales::RedondeoDecimales(local + extranjero * m_cotizacion, decimales);
    ParametrosNumero[1] = local;
    ParametrosNumero[2] = extranjero;
    // Slots 3 and 4 are cleared so that values left by an earlier use of the array do not reach
    // the caller as part of this answer.
    ParametrosNumero[3] = 0;
    ParametrosNumero[4] = 0;
    // Written only on this path, which lets the caller tell an accepted collection from a
    // cancelled one if it set another value beforehand.
    ParametrosEntero[0] = -1;
    accept();
}
