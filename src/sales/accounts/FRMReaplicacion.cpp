/*
 * Lets the user reapply one ledger row, either to a destination head typed or picked, or in the
 * multiple mode to several picked heads. The constructor takes the row's key from the shared
 * ParametrosTexto, so the caller must fill them first, and reads the row once into m_leido for the
 * proposed amount. The fields and the picker feed m_pedido, which Acepto passes to
 * Reaplicacion::Proceso. The outcome decides whether the window closes or which control gets the
 * focus, and the caller finds the answer in RespuestaConsulta.
 */
#include "FRMReaplicacion.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "FRMMovProvCli.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesRedondeo.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kCodigo = QStringLiteral("COMCodMov");
const QString kSucursal = QStringLiteral("TXTNumS");
const QString kNumero = QStringLiteral("TXTNum");
const QString kImporte = QStringLiteral("TXTImporte");

} // namespace

FRMReaplicacion::FRMReaplicacion(QWidget *padre)
    : QDialog(padre), Panel(new QWidget),
      CMDSeleccionar(new QPushButton(QStringLiteral("&Seleccionar Movimientos"))),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    const auto &p = RutinasGenerales::ParametrosTexto;
    // Filled by position from the shared slots. A side other than "C", a blank one included, is
    // taken as suppliers.
    m_pedido.movimiento = {p[5].trimmed() != QLatin1String("C"),
                           p[0].trimmed(),
                           p[1].trimmed(),
                           p[2].trimmed(),
                           p[3].trimmed(),
                           p[4].trimmed()};
    m_pedido.multiple = p[7].trimmed() == QLatin1String("S");

    setObjectName(QStringLiteral("FRMReaplicacion"));
    setWindowTitle(m_pedido.multiple ? Reaplicacion::kTituloMultiple : Reaplicacion::kTitulo);
    Panel->setObjectName(QStringLiteral("Panel"));
    CMDSeleccionar->setObjectName(QStringLiteral("CMDSeleccionar"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    using Campos::Tipo;
    m_campos = std::make_unique<Campos::Tabla>(
        Panel,
        std::vector<Campos::Campo>{
            {.nombre = kCodigo,
             .etiqueta = QStringLiteral("Código de &Movimiento"),
             .tipo = Tipo::Combo},
            {.nombre = kSucursal, .etiqueta = QStringLiteral("&Número Cabeza Destino"), .largo = 4},
            {.nombre = kNumero, .largo = 8, .alLado = true, .enCelda = true},
            {.nombre = kImporte,
             .etiqueta = QStringLiteral("&Importe a Reaplicar"),
             .tipo = Tipo::Moneda,
             .mascara = QStringLiteral("###########0.00")},
        });
    m_campos->Habilito(Campos::Nuevo);
    auto *datos = new QVBoxLayout(Panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel);
    todo->addWidget(CMDSeleccionar);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);
    // Keeps the horizontal place and fixes only the top: 675 twips at 96 dots per inch are 675 ×
    // 96 / 1440 = 45 pixels.
    if (const QScreen *pantalla = screen())
        move(x(), Twips::APixeles(675, qRound(pantalla->logicalDotsPerInchY())));

    auto *importe = m_campos->Control<EditNumero>(kImporte);
    // One mode hides the destination fields, the other the selection button. The combo of codes is
    // loaded only where it is shown, from the table of the row's side.
    if (m_pedido.multiple) {
        m_campos->Oculto(kCodigo);
        m_campos->Oculto(kSucursal);
        m_campos->Oculto(kNumero);
    } else {
        CMDSeleccionar->hide();
        RutinasDorsel::CargoComboTablas(
            *m_campos->Control<ComboMultiColumna>(kCodigo), QStringLiteral("12"), 2, 15,
            m_pedido.movimiento.proveedores ? QStringLiteral("PM") : QStringLiteral("CTC"));
    }
    m_leido = Reaplicacion::Leo(m_pedido.movimiento);
    // A row that cannot be read leaves the window open with only Cancel usable; m_leido.existe
    // stays false and guards later use of the total.
    if (!m_leido.existe) {
        Dialogos::MsgBox(Reaplicacion::kSinMovimiento, Dialogos::Icono::Informacion, windowTitle());
        Panel->setEnabled(false);
        CMDSeleccionar->setEnabled(false);
        CMDAceptar->setEnabled(false);
    } else {
        tomoTotal();
    }

    for (const QString &nombre : {kSucursal, kNumero}) {
        QWidget *caja = m_campos->Control(nombre);
        const int largo = nombre == kSucursal ? 4 : 8;
        // Pads with zeros on leaving the box: branch "1" becomes "0001" and number "1234" becomes
        // "00001234". An empty box becomes all zeros.
        RutinasGenerales::AlDejarCampo(*caja, [caja, largo] {
            auto *texto = qobject_cast<EditTexto *>(caja);
            texto->setText(texto->text().trimmed().rightJustified(largo, QLatin1Char('0')));
        });
        AlClicDerecho(caja, [this, caja](Qt::KeyboardModifiers) { eligoCabeza(caja); });
    }
    importe->installEventFilter(this);
    connect(CMDSeleccionar, &QPushButton::clicked, this, &FRMReaplicacion::eligoMovimientos);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMReaplicacion::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMReaplicacion::Cancelo);
}

// Defined here because the header only declares Campos::Tabla, and the unique_ptr needs the
// complete type to delete it.
FRMReaplicacion::~FRMReaplicacion() = default;

// Proposes the row's whole total. A foreign row uses two decimals, any other the configured number
// for amounts, and the box gets its decimals before the value. Callers check m_leido.existe first.
void FRMReaplicacion::tomoTotal()
{
    auto *importe = m_campos->Control<EditNumero>(kImporte);
    const bool extranjera = m_leido.moneda == QLatin1String("E");
    importe->setFmtDecDigits(extranjera ? 2 : DatosGenerales.DecimalImporte);
    importe->setValor(extranjera ? RutinasGenerales::RedondeoDosDecimales(m_leido.Total())
                                 : RutinasGenerales::RedondeoImportes(m_leido.Total()));
}

bool FRMReaplicacion::eventFilter(QObject *objeto, QEvent *evento)
{
    // A double click puts the row's whole total back.
    if (objeto == m_campos->Control(kImporte) && evento->type() == QEvent::MouseButtonDblClick) {
        if (m_leido.existe)
            tomoTotal();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMReaplicacion::keyPressEvent(QKeyEvent *evento)
{
    // Enter moves on to the next control; passed to QDialog it would press the default button
    // instead.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

namespace {

// Builds the picker's request for the row's own party and side, from 1990 to the end of that
// side's entry period. maximo is 1 for a destination and 50 in the multiple mode.
MovimientosCuenta::Pedido pedidoDelSelector(const Reaplicacion::Movimiento &m, int maximo)
{
    MovimientosCuenta::Pedido p;
    p.lado = m.proveedores ? QStringLiteral("P") : QStringLiteral("C");
    p.parte = m.parte;
    p.modo = QStringLiteral("R");
    p.maximo = maximo;
    p.desde = QDate(1990, 1, 1);
    p.hasta = m.proveedores ? DatosGenerales.PeriodoProveedores.IngresoHasta
                            : DatosGenerales.PeriodoClientes.IngresoHasta;
    return p;
}

} // namespace

// Fills the destination from the picker. The clicked box is disabled while the picker is open;
// with nothing chosen, the destination already typed stays.
void FRMReaplicacion::eligoCabeza(QWidget *caja)
{
    caja->setEnabled(false);
    std::optional<QList<FRMMovProvCli::Cabeza>> elegidas;
    {
        Sistema::RelojDeArena reloj;
        elegidas = FRMMovProvCli::Elijo(this, pedidoDelSelector(m_pedido.movimiento, 1));
    }
    caja->setEnabled(true);
    caja->setFocus();
    if (!elegidas || elegidas->isEmpty())
        return;
    const FRMMovProvCli::Cabeza &c = elegidas->first();
    // The head's number holds 4 digits of branch and 8 of number: "000100001234" gives "0001" and
    // "00001234".
    m_campos->setValor(kSucursal, c.numero.left(4));
    m_campos->setValor(kNumero, c.numero.mid(4, 8));
    m_campos->setValor(kCodigo, c.codigo);
    m_campos->Control(kImporte)->setFocus();
}

void FRMReaplicacion::eligoMovimientos()
{
    CMDSeleccionar->setEnabled(false);
    const auto elegidas = FRMMovProvCli::Elijo(this, pedidoDelSelector(m_pedido.movimiento, 50));
    CMDSeleccionar->setEnabled(true);
    CMDSeleccionar->setFocus();
    RespuestaConsulta.clear();
    QString respuesta;
    // With no answer from the picker the text stays empty, and TomoSeleccion then drops the
    // earlier selection too.
    for (const FRMMovProvCli::Cabeza &c : elegidas.value_or(QList<FRMMovProvCli::Cabeza>{}))
        respuesta += MovimientosCuenta::Entrada(c.numero, c.codigo);
    TomoSeleccion(respuesta);
}

void FRMReaplicacion::TomoSeleccion(const QString &respuesta)
{
    const QString lista = respuesta.trimmed();
    m_pedido.seleccion.clear();
    // Cuts 12 characters of number and 2 of code a head: "000100001234FC000100001235NC" gives two
    // heads, at 0 and 14. The first number must not begin with a blank, because trimming the text
    // would shift each cut. A last code shortened by the trim still reads, as mid returns what is
    // left.
    for (qsizetype i = 0; i < lista.size(); i += 14)
        m_pedido.seleccion.append({lista.mid(i, 12).trimmed(), lista.mid(i + 12, 2).trimmed()});
    if (!m_pedido.seleccion.isEmpty())
        m_campos->Control(kImporte)->setFocus();
}

void FRMReaplicacion::Acepto()
{
    m_pedido.importe = m_campos->Valor(kImporte).toDouble();
    m_pedido.sucursalDestino = m_campos->Valor(kSucursal).toString();
    m_pedido.numeroDestino = m_campos->Valor(kNumero).toString();
    m_pedido.codigoDestino = m_campos->Valor(kCodigo).toString();
    Panel->setEnabled(false);
    CMDSeleccionar->setEnabled(false);
    CMDAceptar->setEnabled(false);
    // Cancel is disabled as well, so the window's buttons cannot close it while Proceso runs.
    CMDCancelar->setEnabled(false);
    Reaplicacion::Desenlace d;
    {
        Sistema::RelojDeArena reloj;
        d = Reaplicacion::Proceso(m_pedido, windowTitle());
    }
    // Enabled again before the outcome is handled, since a disabled control does not take the
    // focus that the refusals set.
    Panel->setEnabled(true);
    CMDSeleccionar->setEnabled(true);
    CMDAceptar->setEnabled(true);
    CMDCancelar->setEnabled(true);
    using Reaplicacion::Desenlace;
    switch (d) {
    case Desenlace::Hecho:
        RespuestaConsulta = QStringLiteral("Aceptar");
        accept();
        return;
    case Desenlace::Fallo:
        RespuestaConsulta = QStringLiteral("Aceptar");
        return;
    case Desenlace::RechazoImporte:
        m_campos->Control(kImporte)->setFocus();
        return;
    case Desenlace::RechazoDestino:
        m_campos->Control(kNumero)->setFocus();
        return;
    case Desenlace::RechazoSeleccion:
        CMDSeleccionar->setFocus();
        return;
    // Leaves the window, the fields and RespuestaConsulta as they are.
    case Desenlace::Desistido:
        return;
    }
}

void FRMReaplicacion::Cancelo()
{
    RespuestaConsulta = QStringLiteral("Cancelar");
    reject();
}
