/*
 * Takes a stock slip against a production order from its heading to its posting. The heading is
 * checked when the items tab is entered, the order's rows are then loaded into m_vale, each row is
 * edited through an item dialog, and the finished slip goes to m_grabacion. m_modo steers this: 0
 * while the heading is typed, 1 once the items are in. The grid's m_tabla and the global
 * ItemsComprobante are copies that refresco rebuilds from m_vale, so whatever changes the rows has
 * to call it afterwards. limpio brings the window back to mode 0.
 */
#include "FRMValesMovimientos.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMArtValCarga.h"
#include "FRMComentario.h"
#include "FRMConsultaOrdProd.h"
#include "FRMNumera.h"
#include "GrillaArreglo.h"
#include "ImpresionMovimiento.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaArreglo.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The order's figures shown under the heading's fields.
const char *const kRotulosOrden[][2] = {
    {"LBLProducto", "Producto"},
    {"LBLDeposito", "Deposito"},
    {"LBLAProducir", "Cantidad A Producir"},
    {"LBLProducida", "Cantidad Producida"},
    {"LBLEmision", "Fecha de Emisión"},
    {"LBLTerminacion", "Fecha de Terminación"},
    {"LBLObservaciones", "Observaciones"},
    {"LBLParcial", "Producida Parcial"},
};

// Slip quantities share one decimals setting; packages have their own and are formatted apart in
// refresco.
QString NumeroVale(double n)
{
    return RutinasGenerales::FormateoNumero(n, DatosGenerales.DecimalCantidades);
}

} // namespace

// The order of the steps counts: the fields table has to exist before the combos are looked up by
// name, and limpio comes last because it writes to the fields, both tabs and the grid. One class
// serves both kinds of slip, told apart by m_transferencia, which is set here and not changed
// afterwards.
FRMValesMovimientos::FRMValesMovimientos(bool transferencia, QWidget *parent)
    : QWidget(parent), m_transferencia(transferencia), m_tabs(new QTabWidget(this)),
      m_grilla(new GrillaArreglo(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(transferencia ? QStringLiteral("FRMValesTransferencias")
                                : QStringLiteral("FRMValesMovimientos"));
    setWindowTitle(transferencia ? QStringLiteral("Ingreso Vales de Transferencias")
                                 : QStringLiteral("Ingreso Vales de Movimientos"));
    m_tabs->setObjectName(QStringLiteral("TABVales"));
    m_grilla->setObjectName(QStringLiteral("TBLElementos"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // Nine columns for a table of eleven cells a row: refresco also writes npi in cell 10, which
    // this list gives no column. The order here has to match that of the cells there.
    const char *const columnas[] = {"Item",     "Materia Prima", "Descripción",
                                    "DP",       "A Utilizar",    "Utilizado",
                                    "Cantidad", "Bultos",        "Formula"};
    for (const char *c : columnas)
        m_grilla->AgregoColumna({.Caption = QString::fromUtf8(c)});
    m_grilla->setSoloLectura(true);
    m_grilla->Enlazo(&m_tabla);

    using Campos::Tipo;
    // Two decimals give "#########0.00"; with none the point is dropped as well, giving
    // "#########0".
    const auto patron = [](int d) -> QString {
        return QStringLiteral("#########0") +
               (d > 0 ? QStringLiteral(".") + QString(d, QLatin1Char('0')) : QString());
    };
    std::vector<Campos::Campo> campos{
        {.nombre = QStringLiteral("TXTNumero"),
         .etiqueta = QStringLiteral("&Orden de Producción"),
         .largo = 8},
        {.nombre = QStringLiteral("COMCodigo"),
         .etiqueta = QStringLiteral("Código de &Movimiento"),
         .tipo = Tipo::Combo},
        {.nombre = QStringLiteral("COMSucursal"),
         .etiqueta = QStringLiteral("&Sucursal"),
         .tipo = Tipo::Combo},
    };
    // The deposit field exists only in a transfer, so code that asks for COMDeposito has to test
    // m_transferencia first or be reached only from a transfer.
    if (transferencia)
        campos.push_back({.nombre = QStringLiteral("COMDeposito"),
                          .etiqueta = QStringLiteral("D&epósito de Salida"),
                          .tipo = Tipo::Combo});
    campos.push_back({.nombre = QStringLiteral("TXTFechaEmision"),
                      .etiqueta = QStringLiteral("&Fecha de Emisión"),
                      .tipo = Tipo::Fecha});
    campos.push_back({.nombre = QStringLiteral("TXTProducida"),
                      .etiqueta = QStringLiteral("Ca&ntidad A Producir"),
                      .tipo = Tipo::Numero,
                      .mascara = patron(DatosGenerales.DecimalCantidades)});
    // Each figure of the order under its caption's cell, in the column of the fields.
    for (const auto &r : kRotulosOrden) {
        // The caption's name is the figure's with its first three letters replaced: LBLProducto
        // gives ROTProducto. The figure itself keeps the LBL name, by which limpio and
        // LeoOrdenProduccion find its label.
        campos.push_back({.nombre = QStringLiteral("ROT") + QString::fromLatin1(r[0]).mid(3),
                          .etiqueta = QString::fromUtf8(r[1]),
                          .tipo = Tipo::Rotulo});
        campos.push_back({.nombre = QString::fromLatin1(r[0]),
                          .tipo = Tipo::Propio,
                          .alLado = true,
                          .crear = [] { return new QLabel; },
                          .enCelda = true});
    }
    auto *encabezado = new QWidget;
    auto *items = new QWidget;
    m_campos = std::make_unique<Campos::Tabla>(encabezado, std::move(campos));
    encabezado->setLayout(m_campos->Disposicion());
    (new QVBoxLayout(items))->addWidget(m_grilla);
    m_tabs->addTab(encabezado, transferencia ? QStringLiteral("&Vales de Transferencias")
                                             : QStringLiteral("&Vales de Movimientos"));
    m_tabs->addTab(items, QStringLiteral("&Items"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabs);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));

    // The same text is passed to ConectoMenuGrilla below; change both together.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla,
                                                  QStringLiteral("Vale Movimiento Items"));
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, m_cancelar);
    const auto combo = [this](const char *nombre) {
        return qobject_cast<ComboMultiColumna *>(Control(QString::fromLatin1(nombre)));
    };
    RutinasDorsel::CargoComboTablas(*combo("COMCodigo"), QStringLiteral("12"), 2, 15,
                                    transferencia ? QStringLiteral("VPT") : QStringLiteral("VPES"));
    RutinasDorsel::QuitoItemsRestringidos(*combo("COMCodigo"), QStringLiteral("C"), 2);
    // No code is proposed, so the user has to pick one. limpio leaves the combos alone, so a code
    // once picked stays for the following slips.
    combo("COMCodigo")->setCurrentIndex(-1);
    RutinasDorsel::CargoComboTablas(*combo("COMSucursal"), QStringLiteral("26"), 4, 20,
                                    QStringLiteral("NFE"));
    RutinasDorsel::QuitoItemsRestringidos(*combo("COMSucursal"), QStringLiteral("S"), 4);
    combo("COMSucursal")->setValor(DatosGenerales.Sucursal);
    // Unless the setting is "S" the branch stays the configured one, shown but locked.
    combo("COMSucursal")->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    if (transferencia) {
        RutinasDorsel::CargoComboTablas(*combo("COMDeposito"), QStringLiteral("15"), 2, 15,
                                        QStringLiteral("DCPR"));
        RutinasDorsel::QuitoItemsRestringidos(*combo("COMDeposito"), QStringLiteral("D"), 2);
        // Connected after the combo is filled and set to no choice, so that loading it does not
        // run the handler.
        connect(combo("COMCodigo"), &QComboBox::currentIndexChanged, this,
                &FRMValesMovimientos::elijoCodigo);
    }
    // With no service given, completo supplies its defaults; a later setServicios may replace
    // them.
    setServicios({});
    // Slips this computer numbered and left unposted (their window or program gone) are posted
    // now, as they were numbered and printed (printed first when they had not been).
    ValesProduccion::Grabacion::ReanudoPendientes(completo({}), windowTitle());
    // The issue date is read when the dialog opens, not now, so m_vale must hold the checked
    // heading by then, as EntroItems sees to.
    m_dialogo = [this](CargaVale::Item &item, bool automatico) {
        FRMArtValCarga dialogo(item, m_vale.emision, automatico, this);
        return dialogo.exec() == QDialog::Accepted;
    };
    m_grilla->Vista()->installEventFilter(this);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grilla, QStringLiteral("Vale Movimiento Items"),
                                     [this] { menuItems(); });
    AlClicDerecho(Control(QStringLiteral("TXTNumero")),
                  [this](Qt::KeyboardModifiers) { consultoOrden(); });
    // Entering the items tab, by click or by code, runs the heading's checks, and a refusal turns
    // the page back. Once m_modo is 1 the user may go between the tabs without loading the rows
    // again.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (m_modo == 0 && pagina == 1 && !EntroItems())
            m_tabs->setCurrentIndex(0);
    });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMValesMovimientos::Acepto);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMValesMovimientos::Cancelo);
    limpio();
}

FRMValesMovimientos::~FRMValesMovimientos() = default;

// Each call builds a new posting object in place of the former, so it belongs before a slip is
// accepted.
void FRMValesMovimientos::setServicios(ValesProduccion::Servicios servicios)
{
    m_grabacion = std::make_unique<ValesProduccion::Grabacion>(completo(std::move(servicios)));
}

// Only the services left empty are filled in, so a caller can replace one and keep the rest. The
// callbacks capture the window; m_grabacion is its member and so does not outlive it.
ValesProduccion::Servicios FRMValesMovimientos::completo(ValesProduccion::Servicios servicios)
{
    if (!servicios.Imprimo)
        servicios.Imprimo = [this](ValesProduccion::Vale &v) {
            ImpresionMovimiento::Preguntas p;
            p.PidoComentario = [this] {
                FRMComentario dialogo(this);
                dialogo.exec();
            };
            ImpresionMovimiento::ImprimoVale(v, p, windowTitle());
        };
    if (!servicios.SinCopias)
        servicios.SinCopias = ImpresionMovimiento::SinCopiasVale;
    if (!servicios.PidoNumero)
        servicios.PidoNumero = [this](const ValesProduccion::Vale &v) -> std::optional<QString> {
            using RutinasGenerales::ParametrosEntero;
            using RutinasGenerales::ParametrosTexto;
            // The numbering dialog takes its input and leaves its answer in the global parameter
            // arrays, which is why they are cleared before they are filled and again after they
            // are read.
            RutinasGenerales::LimpioParametros();
            ParametrosTexto[1] = QStringLiteral("VP");
            ParametrosTexto[2] = QStringLiteral("X");
            ParametrosTexto[3] = v.sucursal;
            ParametrosTexto[4] = QStringLiteral("N");
            ParametrosEntero[0] = qint32(v.codigo.casilla);
            {
                FRMNumera numera(this);
                numera.exec();
            }
            // Slot 4 went in as "N" and is read here as the number. Both results are copied out
            // before the arrays are cleared.
            const QString numero = ParametrosTexto[4].trimmed();
            // Branch in four digits and number in eight: "3" and "125" give "000300000125".
            const QString elegido =
                ParametrosTexto[3].trimmed().rightJustified(4, QLatin1Char('0')) +
                numero.rightJustified(8, QLatin1Char('0'));
            RutinasGenerales::LimpioParametros();
            // An empty number means that none was chosen; without this test the padding would turn
            // it into eight zeros.
            if (numero.isEmpty())
                return std::nullopt;
            return elegido;
        };
    return servicios;
}

QWidget *FRMValesMovimientos::Control(const QString &nombre) const
{
    return m_campos->Control(nombre);
}

// Only the rows, number and comment of m_vale are emptied; the heading parts it still holds are
// replaced as a whole by the next EntroItems.
void FRMValesMovimientos::limpio()
{
    m_vale.filas.clear();
    m_vale.numero.clear();
    m_vale.comentario.clear();
    m_campos->setValor(QStringLiteral("TXTNumero"), QString());
    m_campos->setValor(QStringLiteral("TXTProducida"), 0.0);
    m_campos->setValor(QStringLiteral("TXTFechaEmision"), QDate::currentDate());
    for (const auto &r : kRotulosOrden)
        qobject_cast<QLabel *>(Control(QString::fromLatin1(r[0])))->clear();
    m_modo = 0;
    // The pages are disabled, not their tabs, so the items tab can still be chosen, and choosing
    // it is what starts the checks.
    m_tabs->widget(0)->setEnabled(true);
    m_tabs->widget(1)->setEnabled(false);
    m_aceptar->setEnabled(false);
    refresco();
}

void FRMValesMovimientos::refresco()
{
    // The whole table is blanked first, because the slip may have fewer rows than when it was last
    // shown.
    for (int f = 0; f < m_tabla.Filas(); ++f)
        m_tabla.VacioFila(f);
    for (std::size_t r = 0; r < m_vale.filas.size(); ++r) {
        const ValesProduccion::FilaVale &f = m_vale.filas[r];
        // Eleven cells, as wide as m_tabla; the empty one keeps npi in cell 10.
        const QStringList celdas{
            f.item,
            f.articulo,
            f.descripcion,
            f.deposito,
            NumeroVale(f.aUtilizar),
            NumeroVale(f.utilizado),
            NumeroVale(f.cantidad),
            RutinasGenerales::FormateoNumero(f.bultos, DatosGenerales.DecimalBultos),
            NumeroVale(f.formula),
            {},
            f.npi};
        for (int c = 0; c < celdas.size(); ++c)
            m_tabla(int(r), c) = celdas.at(c);
    }
    m_grilla->Refresco();
    // The stock checks of the item dialog count what the slip's other rows already take.
    ItemsComprobante.assign(std::size_t(ValesProduccion::kUltimaFila + 1), {});
    // Index r is the same in the slip, the grid and the global array; slots past the last row stay
    // blank.
    for (std::size_t r = 0; r < m_vale.filas.size(); ++r) {
        const ValesProduccion::FilaVale &f = m_vale.filas[r];
        ItemsComprobante[r] = {f.articulo, f.deposito, f.despacho, f.partida, {}, f.cantidad};
    }
}

// Connected only in a transfer, so COMDeposito is there to be found.
void FRMValesMovimientos::elijoCodigo()
{
    auto *codigo = qobject_cast<ComboMultiColumna *>(Control(QStringLiteral("COMCodigo")));
    auto *deposito = qobject_cast<ComboMultiColumna *>(Control(QStringLiteral("COMDeposito")));
    m_codigo =
        ValesProduccion::LeoCodigoVale(codigo->currentIndex() >= 0 ? codigo->Valor() : QString());
    // A code that names its own deposit imposes it and locks the combo. Changing to a code without
    // one unlocks it but leaves the last deposit selected. AlEnter reads this locked state to know
    // which field leads on to the items.
    const bool fijo = m_codigo && !m_codigo->depositoFijo.isEmpty();
    if (fijo)
        deposito->setValor(m_codigo->depositoFijo);
    deposito->setEnabled(!fijo);
}

// Builds a new slip from the fields, without rows. The order receives just its number here, and a
// code that cannot be read leaves the slip's code at its default.
ValesProduccion::Vale FRMValesMovimientos::encabezado() const
{
    ValesProduccion::Vale v;
    v.transferencia = m_transferencia;
    const auto texto = [this](const char *n) {
        return m_campos->Valor(QString::fromLatin1(n)).toString().trimmed();
    };
    v.orden.setNUMERO(texto("TXTNumero"));
    if (const auto c = ValesProduccion::LeoCodigoVale(texto("COMCodigo")))
        v.codigo = *c;
    v.sucursal = texto("COMSucursal");
    if (m_transferencia)
        v.depositoSalida = texto("COMDeposito");
    v.emision = m_campos->Valor(QStringLiteral("TXTFechaEmision")).toDate();
    v.aProducir = m_campos->Valor(QStringLiteral("TXTProducida")).toDouble();
    return v;
}

// True just for a valid order. One that exists but is in another state still shows its figures and
// returns false, so AlEnter keeps the focus in the number.
bool FRMValesMovimientos::LeoOrdenProduccion(bool propone)
{
    const QString numero =
        ValesProduccion::NumeroOrden(m_campos->Valor(QStringLiteral("TXTNumero")).toString());
    // The normalised number is written back before the search, so the field shows what is looked
    // for.
    m_campos->setValor(QStringLiteral("TXTNumero"), numero);
    ClsOrdprod orden;
    const ValesProduccion::EstadoOrden estado =
        ValesProduccion::LeoOrden(numero, orden, true, windowTitle());
    if (estado == ValesProduccion::EstadoOrden::Inexistente)
        return false;
    QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI151") + orden.Deposito());
    // One text for each entry of kRotulosOrden, in the same order, since the loop below pairs them
    // by index. A new figure needs an entry in both.
    const QString textos[] = {orden.Articulo() + QLatin1Char(' ') +
                                  ValesProduccion::DescripcionProducto(orden.Articulo()),
                              orden.Deposito() + QLatin1Char(' ') + funcion.left(15).trimmed(),
                              NumeroVale(orden.APRODUCIR()),
                              NumeroVale(orden.UTILIZADO()),
                              orden.FECEMISION().toString(QStringLiteral("dd/MM/yyyy")),
                              orden.FECTERMIN().toString(QStringLiteral("dd/MM/yyyy")),
                              orden.OBSERVACIONES(),
                              NumeroVale(orden.UTILIZADOP())};
    for (std::size_t i = 0; i < std::size(kRotulosOrden); ++i)
        qobject_cast<QLabel *>(Control(QString::fromLatin1(kRotulosOrden[i][0])))
            ->setText(textos[i]);
    // The proposal overwrites whatever quantity was typed. Enter in the number asks for it, so
    // pressing it there again resets the quantity.
    if (propone)
        m_campos->setValor(QStringLiteral("TXTProducida"),
                           ValesProduccion::CantidadPropuesta(orden));
    return estado == ValesProduccion::EstadoOrden::Valida;
}

void FRMValesMovimientos::consultoOrden()
{
    FRMConsultaOrdProd::ElijoPara(*this, *this, *Control(QStringLiteral("TXTNumero")),
                                  [this](const QString &elegida) {
                                      m_campos->setValor(QStringLiteral("TXTNumero"), elegida);
                                  });
}

// The dialog works on a copy, and fila is written only after it was accepted, so a cancelled edit
// changes nothing. EditoItem passes -1 as numero for a row not yet in the slip. Figures such as
// aUtilizar, utilizado and formula are not handed over and keep their values.
bool FRMValesMovimientos::abroDialogo(ValesProduccion::FilaVale &fila, int numero, bool automatico)
{
    CargaVale::Item item;
    item.marca = m_transferencia ? QStringLiteral("TR") : QString();
    item.fila = numero;
    item.articulo = fila.articulo;
    item.descripcion = fila.descripcion;
    item.deposito = fila.deposito;
    // A transfer's rows go in as "S" whatever the code says; a movement takes the sense of its
    // code.
    item.sentido = m_transferencia ? QStringLiteral("S") : m_vale.codigo.sentido;
    item.bultos = fila.bultos;
    item.unidades = fila.cantidad;
    item.despacho = fila.despacho;
    item.partida = fila.partida;
    item.depositoOrden = m_vale.orden.Deposito();
    item.series = fila.series;
    // Having no dialog set counts as a refusal.
    if (!m_dialogo || !m_dialogo(item, automatico))
        return false;
    fila.articulo = item.articulo;
    fila.descripcion = item.descripcion;
    fila.deposito = item.deposito;
    fila.cantidad = item.unidades;
    fila.bultos = item.bultos;
    fila.despacho = item.despacho;
    fila.partida = item.partida;
    // The serials are rebuilt without the blanks, so the row may end with fewer than the dialog
    // returned.
    fila.series.clear();
    for (const QString &s : item.series)
        if (!s.trimmed().isEmpty())
            fila.series << s.trimmed();
    return true;
}

// A refused heading leaves m_vale as it was, since the checked copy v is stored only once it has
// passed.
bool FRMValesMovimientos::EntroItems()
{
    ValesProduccion::Vale v = encabezado();
    const QString foco = ValesProduccion::ControloEncabezado(v, windowTitle());
    if (!foco.isEmpty()) {
        m_tabs->setCurrentIndex(0);
        RutinasGenerales::DoyFoco(Control(foco));
        return false;
    }
    m_vale = v;
    // The heading is locked from here on because the rows depend on it; limpio opens it again when
    // the slip is posted or dropped.
    m_tabs->widget(0)->setEnabled(false);
    m_tabs->widget(1)->setEnabled(true);
    const bool automatico =
        Dialogos::MsgBox(QStringLiteral("Si desea Aceptar automáticamente los ítems seleccione "
                                        "SI, si desea Aceptar manualmente los ítems seleccione "
                                        "NO."),
                         Dialogos::Icono::Pregunta, windowTitle(),
                         Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si;
    // The grid is refreshed before each dialog, so that it and ItemsComprobante show the rows
    // m_vale holds at that moment.
    ValesProduccion::CargoItemsOrden(m_vale, automatico,
                                     [this](ValesProduccion::FilaVale &f, int n, bool a) {
                                         refresco();
                                         return abroDialogo(f, n, a);
                                     });
    // Set before the page is changed: the currentChanged handler would otherwise call this method
    // a second time.
    m_modo = 1;
    m_aceptar->setEnabled(true);
    m_tabs->setCurrentIndex(1);
    refresco();
    m_grilla->setFocus();
    return true;
}

// An index past the last row means a new one, which goes to the end whatever was asked: with three
// rows, a permitted index 7 becomes row 3 and item "0004". In a full slip each permitted index is
// an existing row, so the rows cannot outgrow the table.
void FRMValesMovimientos::EditoItem(int fila)
{
    if (m_modo != 1 || fila < 0 || fila > ValesProduccion::kUltimaFila)
        return;
    const bool nueva = fila >= int(m_vale.filas.size());
    ValesProduccion::FilaVale f;
    if (nueva) {
        // A new row proposes the deposit of the last row, else the transfer's departure deposit or
        // the movement's order deposit.
        const QString anterior = m_vale.filas.empty() ? QString() : m_vale.filas.back().deposito;
        f.deposito = !anterior.isEmpty() ? anterior
                     : m_transferencia   ? m_vale.depositoSalida
                                         : m_vale.orden.Deposito();
    } else {
        // A copy is edited and the slip changes only at the end, so the earlier returns leave it
        // intact.
        f = m_vale.filas[std::size_t(fila)];
    }
    if (!abroDialogo(f, nueva ? -1 : fila, false))
        return;
    if (nueva && !m_transferencia) {
        // A user barred from adding articles may only add those the slip holds already.
        QString usuario;
        // The article is known only after the dialog, so the right to add is checked here and not
        // before it opens. A first letter "S" bars the user, though an article already in the slip
        // passes all the same.
        const QString opciones =
            RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("VM"), PerfilUsuario);
        const bool existe = std::any_of(m_vale.filas.begin(), m_vale.filas.end(),
                                        [&f](const auto &r) { return r.articulo == f.articulo; });
        if (opciones.left(1) == QLatin1String("S") && !existe) {
            Dialogos::MsgBox(QStringLiteral("Ud. no está habilitado para Agregar Nuevos Items."),
                             Dialogos::Icono::Informacion, windowTitle());
            return;
        }
    }
    // The item number is the position plus one in four digits, so row 0 is "0001".
    const int numero = nueva ? int(m_vale.filas.size()) : fila;
    f.item = QString::number(numero + 1).rightJustified(4, QLatin1Char('0'));
    if (nueva)
        m_vale.filas.push_back(f);
    else
        m_vale.filas[std::size_t(fila)] = f;
    refresco();
}

// Rows zeroed by Delete still count as rows here, so a slip holding nothing else goes on to the
// posting object.
void FRMValesMovimientos::Acepto()
{
    if (m_vale.filas.empty())
        return;
    // Input is shut off while the slip is posted, so a second press or an edit cannot reach m_vale
    // midway.
    m_tabs->setEnabled(false);
    m_aceptar->setEnabled(false);
    m_cancelar->setEnabled(false);
    ValesProduccion::Fin fin;
    {
        // The block ends the hourglass as soon as the posting returns, before the focus is moved.
        const Sistema::RelojDeArena reloj;
        fin = m_grabacion->Acepto(m_vale, windowTitle());
    }
    // Enabled again before limpio and DoyFoco, since Qt gives no focus to a disabled widget.
    m_tabs->setEnabled(true);
    m_cancelar->setEnabled(true);
    if (fin == ValesProduccion::Fin::Grabada) {
        limpio();
        m_tabs->setCurrentIndex(0);
        RutinasGenerales::DoyFoco(Control(QStringLiteral("TXTNumero")));
        return;
    }
    // Stopped, or held under its number for another press.
    m_aceptar->setEnabled(true);
    if (!m_grabacion->Foco().isEmpty()) {
        m_tabs->setCurrentIndex(0);
        RutinasGenerales::DoyFoco(Control(m_grabacion->Foco()));
    }
    // Handled after the field, so that the items tab is the one in front when both are given.
    if (m_grabacion->FilaFoco() >= 0) {
        m_tabs->setCurrentIndex(1);
        m_grilla->Vista()->selectRow(m_grabacion->FilaFoco());
        m_grilla->setFocus();
    }
}

void FRMValesMovimientos::Cancelo()
{
    // In mode 0 no rows have been loaded, so the window simply closes; in mode 1 a press drops the
    // slip and returns to the heading, and closing takes another.
    if (m_modo == 0) {
        close();
        return;
    }
    // A slip held gives its number back before the window lets it go.
    if (!m_grabacion->Cancelo(windowTitle()))
        return;
    limpio();
    m_tabs->setCurrentIndex(0);
    RutinasGenerales::DoyFoco(Control(QStringLiteral("TXTNumero")));
}

EfectoEnter FRMValesMovimientos::AlEnter(QWidget *control)
{
    // Enter in the grid is left to the event filter, which passes it to TeclaItems.
    if (control == m_grilla->Vista() || m_grilla->isAncestorOf(control))
        return EfectoEnter::DelControl;
    const QString nombre = control->objectName();
    if (nombre == QLatin1String("TXTNumero"))
        return LeoOrdenProduccion(true) ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    const bool depositoFijo =
        m_transferencia && !Control(QStringLiteral("COMDeposito"))->isEnabled();
    // Which field leads on to the items varies: the quantity in a movement or in a transfer whose
    // deposit is locked, the deposit in a transfer where it is free. Changing the page sets off
    // EntroItems through currentChanged, which has placed the focus by the time this returns,
    // hence Queda.
    if ((nombre == QLatin1String("TXTProducida") && (!m_transferencia || depositoFijo)) ||
        nombre == QLatin1String("COMDeposito")) {
        m_tabs->setCurrentIndex(1);
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// True means the key is used up, even where it had no effect, such as Insert on a full slip; the
// view then does not act on it.
bool FRMValesMovimientos::TeclaItems(int tecla)
{
    const int fila = m_grilla->Vista()->currentIndex().row();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // Without a current row Enter works on row 0, which is also how an empty slip gets its
        // first row.
        EditoItem(fila < 0 ? 0 : fila);
        return true;
    }
    if (tecla == Qt::Key_Insert) {
        // Insert is ignored on an empty slip and on one that already has kUltimaFila + 1 rows.
        if (!m_vale.filas.empty() && int(m_vale.filas.size()) <= ValesProduccion::kUltimaFila)
            EditoItem(int(m_vale.filas.size()));
        return true;
    }
    if (tecla == Qt::Key_Delete) {
        if (fila < 0 || fila >= int(m_vale.filas.size()))
            return true;
        ValesProduccion::FilaVale &f = m_vale.filas[std::size_t(fila)];
        // No is the default answer. The row stays in its place, so the item numbers below it do
        // not move.
        if (Dialogos::MsgBox(QStringLiteral("Desea eliminar el Item ") + f.item,
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
            // The row keeps its article but is neither posted nor checked.
            f.cantidad = f.bultos = 0;
            refresco();
        }
        return true;
    }
    return false;
}

void FRMValesMovimientos::menuItems()
{
    const int fila = m_grilla->FilaActual();
    const bool conArticulo = fila >= 0 && fila < int(m_vale.filas.size()) &&
                             !m_vale.filas[std::size_t(fila)].articulo.trimmed().isEmpty();
    const QString elegido = MenuABM::Muestro(QCursor::pos(), true, [conArticulo](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        // Of the first five entries, 0 shows on a row without an article, 1 and 2 on one with an
        // article, and 3 and 4 not at all; further entries are left as they are.
        for (qsizetype i = 0; i < 5 && i < items.size(); ++i)
            items.at(i)->setVisible(i == 0 ? !conArticulo : i <= 2 && conArticulo);
    });
    // Each choice runs as its key, so menu and keyboard go through the same checks.
    if (elegido == QLatin1String("N"))
        TeclaItems(Qt::Key_Insert);
    else if (elegido == QLatin1String("E"))
        TeclaItems(Qt::Key_Delete);
    else if (elegido == QLatin1String("M"))
        TeclaItems(Qt::Key_Return);
}

bool FRMValesMovimientos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // The slip's keys go first; returning true keeps the view's own handling away from them.
        if (TeclaItems(tecla->key()))
            return true;
        // A letter or digit moves to the next row whose column starts with it.
        if (const QString texto = tecla->text(); (tecla->modifiers() & ~Qt::ShiftModifier) == 0 &&
                                                 texto.size() == 1 && texto[0].isLetterOrNumber()) {
            // Shift is allowed, so capitals search too, while Ctrl and Alt combinations pass on to
            // the base class.
            RutinasGrilla::BuscoPorInicial(texto[0], *m_grilla);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
