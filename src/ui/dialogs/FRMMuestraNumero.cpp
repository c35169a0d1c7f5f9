#include "FRMMuestraNumero.h"

#include "Botonera.h"
#include "EditTexto.h"
#include "NumerosYParametros.h"
#include "Panel.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using RutinasGenerales::ParametrosEntero;
using RutinasGenerales::ParametrosTexto;

QString tituloDe(const QString &codigo, const QString &letra)
{
    if (codigo == QLatin1String("TQ"))
        return QStringLiteral("Imprimiendo Ticket");
    QString nombre;
    if (codigo == QLatin1String("FC"))
        nombre = QStringLiteral("Factura");
    else if (codigo == QLatin1String("ND"))
        nombre = QStringLiteral("Nota de Débito");
    else if (codigo == QLatin1String("NC"))
        nombre = QStringLiteral("Nota de Crédito");
    else if (codigo == QLatin1String("RE"))
        nombre = QStringLiteral("Remito");
    else if (codigo == QLatin1String("FO"))
        nombre = QStringLiteral("Factura-Recibo");
    else
        nombre = codigo;
    return QStringLiteral("Imprimiendo ") + nombre + QStringLiteral(" '") + letra +
           QLatin1Char('\'');
}

} // namespace

FRMMuestraNumero::FRMMuestraNumero(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_sucursal(new EditTexto(this)), m_numero(new EditTexto(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this)),
      m_espera(
          new QLabel(QStringLiteral("Solicitando el CAE y enviando el mail, espere ..."), this))
{
    setObjectName(QStringLiteral("FRMMuestraNumero"));
    m_sucursal->setObjectName(QStringLiteral("TXTSucursal"));
    m_numero->setObjectName(QStringLiteral("TXTNumeracion"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_espera->setObjectName(QStringLiteral("Label2"));
    m_espera->hide();
    for (EditTexto *c : {m_sucursal, m_numero}) {
        c->setReadOnly(true);
        c->setAlignment(Qt::AlignRight);
    }
    auto *panel = new Panel(this);
    auto *datos = new QGridLayout(panel);
    auto *etiquetaSucursal = new QLabel(QStringLiteral("&Sucursal"), panel);
    etiquetaSucursal->setBuddy(m_sucursal);
    auto *etiquetaNumero = new QLabel(QStringLiteral("&Número"), panel);
    etiquetaNumero->setBuddy(m_numero);
    datos->addWidget(etiquetaSucursal, 0, 0);
    datos->addWidget(m_sucursal, 0, 1);
    datos->addWidget(etiquetaNumero, 1, 0);
    datos->addWidget(m_numero, 1, 1);
    auto *botones = FilaALaDerecha({m_aceptar, m_cancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(panel);
    todo->addWidget(m_espera);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    m_sucursal->setText(ParametrosTexto[2].left(4));
    m_numero->setText(ParametrosTexto[2].mid(4, 8));
    setWindowTitle(tituloDe(ParametrosTexto[0].trimmed(), ParametrosTexto[1].trimmed()));
    RutinasGenerales::InicializoFormulario(this);
    for (int i = 0; i <= 2; ++i)
        ParametrosTexto[i].clear();
    CodigoConsulta.clear();
    m_modal = ParametrosEntero[0] == 1;
    m_electronico = ParametrosEntero[1] != 0;
    ParametrosEntero[0] = ParametrosEntero[1] = 0;

    connect(m_aceptar, &QPushButton::clicked, this, [this] {
        CodigoConsulta = QStringLiteral("Aceptar");
        hide();
    });
    connect(m_cancelar, &QPushButton::clicked, this, [this] {
        CodigoConsulta = QStringLiteral("Cancelar");
        hide();
    });
}

void FRMMuestraNumero::Muestro()
{
    if (m_modal) {
        exec();
        return;
    }
    // Without waiting the buttons have nothing to answer: the electronic voucher's notice
    // takes their place, or the window shows the number alone.
    m_aceptar->setVisible(false);
    m_cancelar->setVisible(false);
    m_espera->setVisible(m_electronico);
    show();
    QCoreApplication::processEvents();
}
