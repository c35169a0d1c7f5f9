/*
 * Asks for the new branch and number of one customer voucher and has Renumeracion change them. The
 * constructor gathers the voucher's identity from the shared parameters into m_comprobante, the
 * two boxes are padded with zeros when left and again on accepting, and RenumeroComprobante runs
 * between Empiezo and Termino.
 */
#include "FRMRenumerar.h"

#include "NumerosYParametros.h"
#include "Sistema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMRenumerar::FRMRenumerar(QWidget *padre)
    : DialogoRenumeracion(padre, QStringLiteral("FRMRenumerar")), TXTSucursal(new QLineEdit),
      TXTNumeracion(new QLineEdit)
{
    const auto &p = RutinasGenerales::ParametrosTexto;
    m_comprobante.cliente = p[0];
    // Twelve zeros in p[3] mean that it holds no number, and p[1] is used instead. With p[3]
    // "000000000000" and p[1] "000100000123" the voucher is "000100000123"; any other p[3] wins
    // over p[1].
    m_comprobante.actual = p[3] != QLatin1String("000000000000") ? p[3] : p[1];
    m_comprobante.codigo = p[4];
    m_comprobante.letra = p[5];
    m_comprobante.clienteReal = p[6];
    m_comprobante.tipo = p[7];
    m_comprobante.fecha = FechaDesdeParametro;
    setWindowTitle(QStringLiteral("Renumerar"));
    TXTSucursal->setObjectName(QStringLiteral("TXTSucursal"));
    TXTNumeracion->setObjectName(QStringLiteral("TXTNumeracion"));
    TXTSucursal->setMaxLength(4);
    TXTNumeracion->setMaxLength(8);
    TXTSucursal->setText(m_comprobante.actual.left(4));
    // The number is four digits of branch followed by eight of number: "000100000123" is shown as
    // "0001" and "00000123".
    TXTNumeracion->setText(m_comprobante.actual.mid(4, 8));
    auto *titulo = new QLabel(QStringLiteral("Ingrese el nuevo número de comprobante"));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    auto *numero = new QHBoxLayout(Panel);
    numero->addWidget(TXTSucursal);
    numero->addWidget(new QLabel(QStringLiteral("-")));
    numero->addWidget(TXTNumeracion);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(titulo);
    todo->addWidget(Panel);
    Armo(*todo);
    TXTSucursal->installEventFilter(this);
    TXTNumeracion->installEventFilter(this);
}

bool FRMRenumerar::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == TXTSucursal)
            TXTSucursal->setText(Renumeracion::Sucursal(TXTSucursal->text()));
        else if (objeto == TXTNumeracion)
            TXTNumeracion->setText(Renumeracion::Numero(TXTNumeracion->text()));
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMRenumerar::Acepto()
{
    // Padded here too, so the test below does not depend on the box having lost the focus first.
    // Padding an already padded text leaves it unchanged.
    TXTSucursal->setText(Renumeracion::Sucursal(TXTSucursal->text()));
    TXTNumeracion->setText(Renumeracion::Numero(TXTNumeracion->text()));
    // An empty box also becomes eight zeros and is sent back; a branch of "0000" is accepted.
    if (TXTNumeracion->text() == QLatin1String("00000000")) {
        TXTNumeracion->setFocus();
        return;
    }
    // Nothing can be typed or pressed while the voucher is being renumbered.
    Empiezo();
    Renumeracion::Resultado r;
    {
        Sistema::RelojDeArena reloj;
        r = Renumeracion::RenumeroComprobante(m_comprobante, TXTSucursal->text(),
                                              TXTNumeracion->text());
    }
    Termino(r, *TXTNumeracion);
}
