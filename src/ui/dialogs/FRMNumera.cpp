#include "FRMNumera.h"

#include "Botonera.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "NumerosYParametros.h"
#include "Panel.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

using namespace NumeracionSugerida;
using RutinasGenerales::ParametrosEntero;
using RutinasGenerales::ParametrosTexto;

EditTexto *caja(QWidget *padre, const QString &nombre, int cifras)
{
    auto *c = new EditTexto(padre);
    c->setObjectName(nombre);
    c->setMaxLength(cifras);
    // Only digits: a letter typed in a number is refused as it is typed.
    c->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(cifras)), c));
    c->setAlignment(Qt::AlignRight);
    return c;
}

QString ochoCifras(const QString &texto)
{
    return QString(QStringLiteral("00000000") + texto.trimmed()).right(8);
}

void aplico(EditTexto *c, Disposicion::Caja estado, bool bloqueo)
{
    c->setEnabled(estado == Disposicion::Caja::Habilitada ||
                  (estado == Disposicion::Caja::BloqueadaPorPedido && !bloqueo));
}

} // namespace

FRMNumera::FRMNumera(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_sucursal(caja(this, QStringLiteral("TXTSucursal"), 4)),
      m_numero(caja(this, QStringLiteral("TXTNumeracion"), 8)), m_panelHasta(new Panel(this)),
      m_etiquetaHasta(new QLabel(QStringLiteral("&Hasta Número"), m_panelHasta)),
      m_hasta(caja(m_panelHasta, QStringLiteral("TXTHastaFac"), 8)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMNumera"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_aceptar->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);

    auto *datos = new QGridLayout;
    auto *etiquetaSucursal = new QLabel(QStringLiteral("&Sucursal"), this);
    etiquetaSucursal->setBuddy(m_sucursal);
    auto *etiquetaNumero = new QLabel(QStringLiteral("&Número"), this);
    etiquetaNumero->setBuddy(m_numero);
    datos->addWidget(etiquetaSucursal, 0, 0);
    datos->addWidget(m_sucursal, 0, 1);
    datos->addWidget(etiquetaNumero, 1, 0);
    datos->addWidget(m_numero, 1, 1);
    m_etiquetaHasta->setBuddy(m_hasta);
    auto *hasta = new QHBoxLayout(m_panelHasta);
    hasta->addWidget(m_etiquetaHasta);
    hasta->addWidget(m_hasta);
    auto *botones = FilaALaDerecha({m_aceptar, m_cancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addWidget(m_panelHasta);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // The request, consumed as the window loads: a second opening needs a new one.
    m_casilla = ParametrosEntero[0] >= 1 && ParametrosEntero[0] <= 9 ? ParametrosEntero[0] : 1;
    m_cantidad = ParametrosEntero[1];
    const QString codigo = ParametrosTexto[1].trimmed();
    const QString letra = ParametrosTexto[2].trimmed();
    const QString sucursal = CuatroCifras(ParametrosTexto[3]);
    m_rangoPedido = ParametrosTexto[4] == QLatin1String("S");
    const bool bloqueo = ParametrosTexto[5] == QLatin1String("S");
    m_preset = ParametrosTexto[6];
    for (int i = 0; i <= 6; ++i)
        ParametrosTexto[i].clear();
    ParametrosEntero[0] = ParametrosEntero[1] = 0;

    m_disposicion = DisposicionDeLaEmpresa(codigo, letra);
    setWindowTitle(m_disposicion.titulo);
    aplico(m_sucursal, m_disposicion.sucursal, bloqueo);
    aplico(m_numero, m_disposicion.numero, bloqueo);
    if (DatosGenerales.PAIS == QLatin1String("P")) {
        m_sucursal->setValidator(nullptr);
        m_sucursal->setInputMask(QStringLiteral("99-99"));
    }
    m_sucursal->setText(sucursal);
    HabilitaDesabilitaHastaFactura(m_disposicion.rangoOfrecido);

    for (EditTexto *c : {m_sucursal, m_numero, m_hasta})
        c->installEventFilter(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMNumera::acepto);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);

    RutinasGenerales::InicializoFormulario(this);
    CargoNumeroSugerido();
}

void FRMNumera::HabilitaDesabilitaHastaFactura(bool opcion)
{
    const bool oculto = !opcion || (!m_rangoPedido && m_cantidad <= 0);
    m_hasta->setEnabled(!oculto);
    m_hasta->setVisible(!oculto);
    m_etiquetaHasta->setVisible(!oculto);
    m_panelHasta->setVisible(!oculto);
    if (!opcion)
        m_cantidad = 1;
    else if (!oculto && m_cantidad == 0)
        m_cantidad = 1;
}

QString FRMNumera::sucursalMostrada() const
{
    return CuatroCifras(QString(m_sucursal->text()).remove(QLatin1Char('-')));
}

void FRMNumera::CargoNumeroSugerido()
{
    const QString sucursal = sucursalMostrada();
    if (!Sugiero(m_disposicion.codigo, sucursal, m_disposicion.letra, m_preset, m_casilla,
                 m_sugerencia))
        m_sugerencia = {};
    if (!m_sugerencia.sucursal.isEmpty())
        m_sucursal->setText(m_sugerencia.sucursal);
    m_numero->setText(m_sugerencia.numero);
    muestroHasta();
}

void FRMNumera::muestroHasta()
{
    if (!m_hasta->isEnabled() || m_numero->text().isEmpty())
        return;
    const QString hasta = OchoCifras(ochoCifras(m_numero->text()).toLongLong() + m_cantidad - 1);
    if (hasta.isEmpty())
        Dialogos::MsgBox(QStringLiteral("El último número del rango pasa de 99999999: emita "
                                        "menos comprobantes o habilite otra numeración."),
                         Dialogos::Icono::Exclamacion, windowTitle());
    m_hasta->setText(hasta);
}

bool FRMNumera::eventFilter(QObject *objeto, QEvent *evento)
{
    // Leaving a box for "&Cancelar", or for another window, is no change of the box.
    if (evento->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(evento)->reason() != Qt::ActiveWindowFocusReason &&
        QApplication::focusWidget() != m_cancelar && isEnabled()) {
        if (objeto == m_sucursal) {
            CargoNumeroSugerido();
        } else if (objeto == m_numero) {
            if (!m_numero->text().isEmpty())
                m_numero->setText(ochoCifras(m_numero->text()));
            muestroHasta();
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

EfectoEnter FRMNumera::AlEnter(QWidget *control)
{
    if (control == m_numero && m_hasta->isEnabled()) {
        RutinasGenerales::DoyFoco(m_hasta);
        return EfectoEnter::Queda;
    }
    if (control == m_numero || control == m_hasta) {
        m_aceptar->click();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

void FRMNumera::acepto()
{
    if (!isEnabled())
        return;
    // Read before the window is disabled, which disables every box with it.
    const bool conRango = !m_hasta->isHidden() && m_hasta->isEnabled();
    setEnabled(false);
    const auto vuelvo = [this](QWidget *foco) {
        RutinasGenerales::HabilitoFormulario(this);
        if (!RutinasGenerales::DoyFoco(foco))
            RutinasGenerales::DoyFoco(m_aceptar);
    };
    const QString numero = ochoCifras(m_numero->text());
    m_numero->setText(numero);
    if (numero == QLatin1String("00000000"))
        return vuelvo(m_numero);
    QString valor = numero;
    if (conRango) {
        const QString hasta = ochoCifras(m_hasta->text());
        m_hasta->setText(hasta);
        if (hasta == QLatin1String("00000000") || hasta < numero)
            return vuelvo(m_hasta);
        valor = hasta;
    }
    if (m_soloElige) {
        m_elegido = {sucursalMostrada(), numero, m_sugerencia, m_casilla, valor.toLongLong()};
    } else if (!m_sugerencia.clave.isEmpty()) {
        const Elevacion e =
            Elevo(m_sugerencia, m_casilla, valor.toLongLong(), m_disposicion.reintentoSilencioso);
        if (e == Elevacion::Conflicto || e == Elevacion::Falla) {
            CargoNumeroSugerido();
            return vuelvo(m_numero);
        }
    }
    ParametrosTexto[3] = sucursalMostrada();
    ParametrosTexto[4] = numero;
    ParametrosTexto[5] = conRango ? m_hasta->text() : QString();
    accept();
}

namespace {

// The request in the shared parameters, as the dialog reads them when it loads.
void pedidoNumeraEnParametros(const PedidoNumera &pedido)
{
    const auto siNo = [](bool si) { return si ? QStringLiteral("S") : QStringLiteral("N"); };
    ParametrosTexto[1] = pedido.codigo;
    ParametrosTexto[2] = pedido.letra;
    ParametrosTexto[3] = pedido.sucursal;
    ParametrosTexto[4] = siNo(pedido.rango);
    ParametrosTexto[5] = siNo(pedido.bloqueo);
    ParametrosTexto[6] = pedido.preset;
    ParametrosEntero[0] = pedido.casilla;
    ParametrosEntero[1] = pedido.cantidad;
}

void limpioRespuestaNumera()
{
    for (int i = 3; i <= 5; ++i)
        ParametrosTexto[i].clear();
}

} // namespace

NumeroNumera PidoNumeracion(const PedidoNumera &pedido)
{
    pedidoNumeraEnParametros(pedido);
    {
        FRMNumera numera(QApplication::activeWindow());
        numera.exec();
    }
    NumeroNumera tomado{ParametrosTexto[3], ParametrosTexto[4], ParametrosTexto[5]};
    limpioRespuestaNumera();
    return tomado;
}

std::optional<NumeracionSugerida::Eleccion> EligoNumeracion(const PedidoNumera &pedido)
{
    pedidoNumeraEnParametros(pedido);
    std::optional<NumeracionSugerida::Eleccion> elegido;
    {
        FRMNumera numera(QApplication::activeWindow());
        numera.SoloEligo();
        if (numera.exec() == QDialog::Accepted)
            elegido = numera.Elegido();
    }
    limpioRespuestaNumera();
    return elegido;
}

std::optional<NumeracionSugerida::Eleccion> EligoNumeroImpreso(const QString &codigo,
                                                              const QString &, const QString &letra,
                                                              const QString &sucursal, int casilla)
{
    return EligoNumeracion(
        {.codigo = codigo, .letra = letra, .sucursal = sucursal, .casilla = qint16(casilla)});
}
