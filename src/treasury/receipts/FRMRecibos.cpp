/*
 * Takes a customer's receipt from entry to posting in one window. Continuar checks the header,
 * stores it in m_sesion and opens the tabs; LimpiaCampos closes them again for the next receipt.
 * The four grids are bound to matrices inside m_sesion, so the row dialogs' results go into a
 * matrix and the grid is refreshed afterwards. Those dialogs exchange data through global
 * parameter arrays, filled just before opening and read straight after. Aceptar hands a snapshot
 * to m_confirmacion, which can stop it, post it, or hold it printed but unposted; a held receipt
 * blocks Cancelar until it is finished.
 */
#include "FRMRecibos.h"

#include "BrowseGrid.h"
#include "CajaDeTexto.h"
#include "ClicDerecho.h"
#include "ClsVendedor.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMDatos99.h"
#include "FRMLeyenda.h"
#include "FRMMovProvCli.h"
#include "FRMNumera.h"
#include "GrillaArreglo.h"
#include "ImpresionNotasRecibo.h"
#include "ImpresionRecibo.h"
#include "IntercambioMedio.h"
#include "MDIMenuPrincipal.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Campos::Tipo;

// Swaps the last two arguments for Campos::Abierto, which takes the mask before the length. Text
// fields here pass a length and no mask, numeric ones a length of 0 and a mask.
Campos::Campo campoRecibo(const char *nombre, const char *etiqueta, Tipo tipo = Tipo::Texto,
                          int largo = 0, const char *mascara = "")
{
    return Campos::Abierto(nombre, etiqueta, tipo, mascara, largo);
}

// The title serves as both DataField and Caption, and is read as UTF-8 so that accented headings
// come out right. Columns are built locked: rows change through the dialogs, not by typing in a
// cell.
ColumnaGrilla columnaRecibo(const char *titulo, int ancho, bool derecha = false,
                            bool visible = true)
{
    ColumnaGrilla c;
    c.DataField = QString::fromUtf8(titulo);
    c.Caption = QString::fromUtf8(titulo);
    c.Width = ancho;
    c.Alignment = derecha ? Qt::AlignRight : Qt::AlignLeft;
    c.Visible = visible;
    c.Locked = true;
    return c;
}

// Stands for a matrix column the user does not see. It has to exist so that grid column n goes on
// matching matrix column n; its number is its title. The temporary byte array lives until
// columnaRecibo has copied it into the column.
ColumnaGrilla columnaOculta(int numero)
{
    return columnaRecibo(QByteArray::number(numero).constData(), 0, false, false);
}

// The layout names each grid keeps its user's configuration under.
constexpr std::array<const char *, 4> kNombresGrillas{"Recibos T2", "Recibos T1", "Recibos T3",
                                                      "Recibos T4"};
// Indexes into m_grillas and kNombresGrillas, which must keep the same order. They are not tab
// positions: the media grid is 1 here but sits on the first tab. The stored layout names do not
// follow the object names either: the vouchers' grid is "Tabla1" on screen and "Recibos T2" in the
// configuration, so renaming either would lose the link to saved layouts.
constexpr int kGrillaComprobantes = 0, kGrillaMedios = 1, kGrillaImputaciones = 2,
              kGrillaRetenciones = 3;

// The date form the rate lookups take: 5 March 2024 becomes "20240305".
QString yyyymmdd(const QDate &fecha)
{
    return fecha.toString(u"yyyyMMdd"_s);
}

} // namespace

// Builds the callbacks through which the confirmation asks for numbers and texts and prints. They
// capture nothing of the form and work on the receipt they are given, so they do not depend on
// what the fields show at that moment.
ConfirmacionDeRecibo::Servicios FRMRecibos::ServiciosConVentanas()
{
    ConfirmacionDeRecibo::Servicios servicios;
    servicios.PidoNumero = [](const ReciboAceptado &r) {
        const SesionRecibo &s = r.sesion;
        // The lock comes from the second character of the user's options, as mid counts from 0.
        // The constructor reads characters 1, 4 and 6 of the same string for its own fields.
        return EligoNumeracion({.codigo = s.CodigoRecibo.tipo,
                                .letra = s.LetraRecibo,
                                .sucursal = s.SucursalRecibo,
                                .bloqueo = s.OpcionesUsuario.mid(1, 1) == QLatin1String("S"),
                                .casilla = static_cast<qint16>(s.CodigoRecibo.casilla.toInt())});
    };
    servicios.Imprimo = [](ReciboAceptado &r) { ImpresionRecibo::Impresion(r); };
    servicios.SinCopias = ImpresionRecibo::SinCopias;
    servicios.ImprimoNotas = [](ReciboAceptado &r,
                                const ConfirmacionDeRecibo::Servicios::NotaCompletada &completada) {
        using RutinasGenerales::ParametrosEntero;
        using RutinasGenerales::ParametrosTexto;
        ImpresionNotasRecibo::Servicios notas;
        // Asks for the lines of a note's legend. The result is nullopt when the dialog was not
        // accepted, which the caller can tell from an accepted but empty list.
        notas.PidoLeyenda = [](const QString &descripcion,
                               int cuantas) -> std::optional<QStringList> {
            RutinasGenerales::LimpioParametros();
            ParametrosEntero[0] = static_cast<qint16>(cuantas);
            ParametrosTexto[0] = descripcion;
            ParametrosTexto[100] = u"CN"_s;
            // Cleared before opening, so that a true value left by an earlier dialog is not taken
            // for an acceptance of this one.
            Encontrado = false;
            int lineas = 0;
            {
                FRMLeyenda leyenda(QApplication::activeWindow());
                leyenda.exec();
                // Read while the dialog still exists; the block then destroys it before its lines
                // are collected from the global array.
                lineas = leyenda.Lineas();
            }
            std::optional<QStringList> devueltas;
            if (Encontrado) {
                devueltas.emplace();
                // Lines start at slot 1, since slot 0 carried the description in. The second bound
                // keeps a large line count from running past the end of the parameter array.
                for (int i = 1; i <= lineas && i < RutinasGenerales::kParametros; ++i)
                    devueltas->append(ParametrosTexto[std::size_t(i)]);
            }
            // Leaves the shared slots empty for the next dialog, after the lines have been copied
            // out of them.
            RutinasGenerales::LimpioParametros();
            return devueltas;
        };
        // Asks for a note's number and returns branch and number joined: branch "0003" with number
        // "00001234" gives "000300001234". A blank number gives nullopt.
        notas.PidoNumero = [](const QString &codigo, const QString &tipo, const QString &letra,
                              const QString &sucursal) -> std::optional<QString> {
            const QString fila = RutinasPemrin::LeoFuncionTablas(u"SI121"_s + codigo);
            ParametrosTexto[1] = tipo;
            ParametrosTexto[2] = letra;
            ParametrosTexto[3] = sucursal;
            ParametrosTexto[4] = u"N"_s;
            ParametrosTexto[5] = u"S"_s;
            // The 19th character of the table row, as a number. A short row or a character that is
            // not a digit gives 0, since toInt returns 0 when it fails.
            ParametrosEntero[0] = static_cast<qint16>(fila.mid(18, 1).toInt());
            ParametrosEntero[1] = 0;
            {
                FRMNumera numera(QApplication::activeWindow());
                numera.exec();
            }
            // Slot 4 is used both ways: it carries "N" into the dialog and is read back as the
            // number. Both strings are copied before the loop below clears slots 3 to 5.
            const QString numero = ParametrosTexto[4].trimmed();
            const QString dada = ParametrosTexto[3].trimmed() + numero;
            for (int i = 3; i <= 5; ++i)
                ParametrosTexto[i].clear();
            return numero.isEmpty() ? std::nullopt : std::optional<QString>(dada);
        };
        notas.AlCompletar = completada;
        return ImpresionNotasRecibo::Impresion(r, notas);
    };
    return servicios;
}

// The order of the steps matters. The grids must exist before the tab fields that hold them, and
// the field tables before Control can find a name. The combos are loaded before one is copied into
// another, and the user's restrictions are applied last, over the finished form.
FRMRecibos::FRMRecibos(QWidget *padre)
    : QWidget(padre), m_tablaConsulta(new BrowseGrid(this)), m_panelCabeza(new QWidget),
      m_pestanias(new QTabWidget), m_nombre(new QLabel), m_letra(new QLabel), m_aCobrar(new QLabel),
      m_asignado(new QLabel), m_saldo(new QLabel), m_aceptar(new QPushButton(u"&Aceptar"_s)),
      m_cancelar(new QPushButton(u"&Cancelar"_s))
{
    Sistema::RelojDeArena reloj;
    setObjectName(u"FRMRecibos"_s);
    setWindowTitle(u"Recibos"_s);
    m_panelCabeza->setObjectName(u"PNLCabeza"_s);
    m_pestanias->setObjectName(u"TabDatos"_s);
    m_nombre->setObjectName(u"LBLTexto"_s);
    m_letra->setObjectName(u"LabelX"_s);
    m_aCobrar->setObjectName(u"LBLApagar"_s);
    m_asignado->setObjectName(u"LBLAsignado"_s);
    m_saldo->setObjectName(u"LBLSaldo"_s);
    m_aceptar->setObjectName(u"CMDAceptar"_s);
    m_cancelar->setObjectName(u"CMDCancelar"_s);

    // Takes the field by value and returns the changed copy, so a block can be given inside the
    // initializer list.
    const auto enBloque = [](Campos::Campo c, int bloque) {
        c.bloque = bloque;
        return c;
    };
    std::vector<Campos::Campo> cabeza{
        campoRecibo("TXTCliente", "C&liente", Tipo::Texto, 15),
        campoRecibo("COMCodMov", "&Movimiento", Tipo::Combo),
        campoRecibo("TXTFecEmision", "&Emisión", Tipo::Fecha),
        campoRecibo("TXTCotizacion", "Coti&zación", Tipo::Numero, 0, "#####0.0000"),
        campoRecibo("TXTConcepto", "C&oncepto", Tipo::Texto,
                    DatosGenerales.PAIS == QLatin1String("P") ? 100 : 60),
        enBloque(campoRecibo("COMVendedor", "Co&brador", Tipo::Combo), 1),
        enBloque(campoRecibo("COMSucursal", "&Sucursal", Tipo::Combo), 1),
        enBloque(campoRecibo("COMEFE", "&Estado Flujo", Tipo::Combo), 1),
        enBloque(campoRecibo("COMSucursalNC", "Sucursal NC", Tipo::Combo), 1),
        enBloque(campoRecibo("CMDContinua", "Co&ntinuar", Tipo::Boton), 1),
    };
    m_cabeza = std::make_unique<Campos::Tabla>(m_panelCabeza, std::move(cabeza));
    auto *panel = new QVBoxLayout(m_panelCabeza);
    panel->addLayout(m_cabeza->Disposicion());
    auto *nombre = new QHBoxLayout;
    nombre->addWidget(m_nombre, 1);
    QFont grande = m_letra->font();
    grande.setPointSize(grande.pointSize() * 2);
    grande.setBold(true);
    m_letra->setFont(grande);
    m_letra->setStyleSheet(u"color: red"_s);
    m_letra->hide();
    nombre->addWidget(m_letra);
    panel->addLayout(nombre);
    // Hidden for the common case; the "DAST" branch at the end of the constructor shows it again
    // together with its label.
    m_cabeza->Oculto(u"COMSucursalNC"_s);

    // Must run before the tab list below, because propio captures the grid pointers by value at
    // that point.
    armoGrillas();
    const auto enPestania = [](Campos::Campo c, const char *pestania, const char *marco = "") {
        c.pestania = QString::fromUtf8(pestania);
        c.marco = QString::fromUtf8(marco);
        return c;
    };
    // Wraps a grid that already exists as a field: crear returns the same widget instead of making
    // a new one, so m_grillas and the field table point to one object.
    const auto propio = [](const char *nombre, QWidget *grilla) {
        Campos::Campo c = campoRecibo(nombre, "", Tipo::Propio);
        c.crear = [grilla] { return grilla; };
        return c;
    };
    // The order in which the tabs first appear here is the order other code counts on: conecto
    // picks the first field of a tab by its position, and Continuar and LimpiaCampos walk the
    // pages by index. Moving a tab means changing those as well.
    std::vector<Campos::Campo> pestanias{
        enPestania(propio("Tabla2", m_grillas[kGrillaMedios]), "&Medios de Cobro"),
        enPestania(campoRecibo("TXTDifML", "Moneda &Local", Tipo::Numero, 0, "##########0.00"),
                   "&Efectivo"),
        enPestania(campoRecibo("TXTDifME", "Moneda E&xtranjera", Tipo::Numero, 0, "##########0.00"),
                   "&Efectivo"),
        enPestania(campoRecibo("COMMoneda1", "", Tipo::Combo), "&Efectivo", "&Otras Monedas"),
        enPestania(campoRecibo("TXTBonoNac", "", Tipo::Numero, 0, "##########0.00"), "&Efectivo",
                   "&Otras Monedas"),
        enPestania(campoRecibo("COMMoneda2", "", Tipo::Combo), "&Efectivo", "&Otras Monedas"),
        enPestania(campoRecibo("TXTBonoProv", "", Tipo::Numero, 0, "##########0.00"), "&Efectivo",
                   "&Otras Monedas"),
        enPestania(campoRecibo("CHKMonedaDeposito", "Moneda E&xtranjera", Tipo::Casilla),
                   "&Efectivo", "Depósito o Transferencia Bancaria"),
        enPestania(campoRecibo("TXTTransfML", "&Importe", Tipo::Numero, 0, "##########0.00"),
                   "&Efectivo", "Depósito o Transferencia Bancaria"),
        enPestania(campoRecibo("COMValor", "Código de &Valor", Tipo::Combo), "&Efectivo",
                   "Depósito o Transferencia Bancaria"),
        enPestania(campoRecibo("COMBanco", "&Banco", Tipo::Combo), "&Efectivo",
                   "Depósito o Transferencia Bancaria"),
        enPestania(campoRecibo("TXTTransfFecha", "&Fecha", Tipo::Fecha), "&Efectivo",
                   "Depósito o Transferencia Bancaria"),
        enPestania(campoRecibo("TXTTransfComp", "Com&probante", Tipo::Texto, 20), "&Efectivo",
                   "Depósito o Transferencia Bancaria"),
        enPestania(propio("Tabla1", m_grillas[kGrillaComprobantes]), "C&omprobantes a Cobrar"),
        enPestania(propio("TDBImputaciones", m_grillas[kGrillaImputaciones]), "C&réditos a Fondos"),
        enPestania(propio("TDBRetenciones", m_grillas[kGrillaRetenciones]), "Re&tenciones"),
        enPestania(campoRecibo("TXTOrdenPagoS", "Orden de &Pago", Tipo::Texto, 4), "Re&tenciones"),
        enPestania(campoRecibo("TXTOrdenPago", "", Tipo::Texto, 8), "Re&tenciones"),
        enPestania(campoRecibo("TXTFecODP", "&Fecha de Emisión", Tipo::Fecha), "Re&tenciones"),
    };
    // Each other currency beside its amount, and the payment order's number beside its branch.
    for (Campos::Campo &c : pestanias) {
        // The retentions' grid as wide as the payment order's two fields under it.
        if (c.nombre == QLatin1String("TDBRetenciones"))
            c.celdas = 3;
        if (c.nombre == QLatin1String("TXTBonoNac") || c.nombre == QLatin1String("TXTBonoProv") ||
            c.nombre == QLatin1String("TXTOrdenPago"))
            c.alLado = true;
    }
    m_datos = std::make_unique<Campos::Tabla>(this, std::move(pestanias), m_pestanias);

    auto *pie = new QHBoxLayout;
    for (QLabel *l : {m_aCobrar, m_asignado, m_saldo}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        pie->addWidget(l);
    }
    pie->addStretch();
    pie->addWidget(m_aceptar);
    pie->addWidget(m_cancelar);
    m_aceptar->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);
    // The header and the tabs scroll in a small frame; the totals and the buttons stay in view.
    auto *contenido = m_contenido = new QWidget;
    auto *campos = new QVBoxLayout(contenido);
    campos->setContentsMargins(0, 0, 0, 0);
    // Maximum stops the header from growing beyond its preferred height, so spare room goes to the
    // tabs, which have the stretch factor.
    m_panelCabeza->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    campos->addWidget(m_panelCabeza);
    campos->addLayout(m_datos->Disposicion());
    campos->addWidget(m_pestanias, 1);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Campos::Desplazable(contenido), 1);
    todo->addLayout(pie);
    resize(1000, 640);
    Campos::AjustoAPantalla(*this);

    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::PongoAyudaBusqueda(u"C"_s, *control<QLineEdit>("TXTCliente"));
    // Local amounts take the company's number of decimals. The deposit starts as local and its
    // checkbox switches it to two decimals later; the rate keeps four, as its mask does.
    control<EditNumero>("TXTDifML")->setFmtDecDigits(DatosGenerales.DecimalImporte);
    control<EditNumero>("TXTTransfML")->setFmtDecDigits(DatosGenerales.DecimalImporte);
    control<EditNumero>("TXTCotizacion")->setFmtDecDigits(4);
    // The two dates start differently: the issue date from the program's working date, the deposit
    // date from the computer's clock.
    control<EditFecha>("TXTFecEmision")->setValor(DatosGenerales.FechaTrabajo);
    control<EditFecha>("TXTTransfFecha")->setValor(QDate::currentDate());
    cargoCombos();
    // Keeps the address of the quick search that is returned by reference. Cancelar uses it to
    // close an open search before it thinks of clearing or closing the form.
    m_consultaRapida = &RutinasGrilla::PreparoConsultaRapida(*this, *m_tablaConsulta, m_consulta,
                                                             *control<QLineEdit>("TXTCliente"));
    conecto();
    // Comes after conecto, so the signals are already live while the fields are emptied. The rate
    // is filled in afterwards, since clearing the form does not put one in the field.
    LimpiaCampos();

    double segunda = 0;
    QString fila;
    // Writes the working date's first rate straight into the session; the second rate and the
    // table row are not used here. The field is then set from the session so that both agree.
    RutinasSarvel::BuscoCotizacionFecha(yyyymmdd(DatosGenerales.FechaTrabajo), m_sesion.Cotizacion,
                                        segunda, fila);
    control<EditNumero>("TXTCotizacion")->setValor(m_sesion.Cotizacion);
    QString usuario;
    m_sesion.OpcionesUsuario = RutinasDorsel::LeoOpcionesUsuario(usuario, u"RC"_s, PerfilUsuario);
    // Takes a position counted from 1, as in the option string's own numbering. "S" bars the
    // field; a string too short for the position gives an empty piece, which leaves the field
    // enabled.
    const auto barrada = [this](int posicion) {
        return m_sesion.OpcionesUsuario.mid(posicion - 1, 1) == QLatin1String("S");
    };
    Control(u"TXTFecEmision"_s)->setEnabled(!barrada(1));
    Control(u"TXTCotizacion"_s)->setEnabled(!barrada(4));
    Control(u"COMVendedor"_s)->setEnabled(!barrada(6));
    for (std::size_t g = 0; g < m_grillas.size(); ++g)
        ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grillas[g],
                                                      QString::fromLatin1(kNombresGrillas[g]));
    Control(u"COMSucursal"_s)->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    // Hiding the tab keeps its index, so the page constants and the lists ordered by tab stay
    // valid in these countries.
    if (DatosGenerales.PAIS == QLatin1String("U") || DatosGenerales.PAIS == QLatin1String("M"))
        m_pestanias->setTabVisible(Retenciones, false);
    if (DatosGenerales.NMOD == QLatin1String("DAST")) {
        m_cabeza->Etiqueta(u"COMSucursal"_s)->setText(u"&Sucursal/NC"_s);
        auto *notas = control<ComboMultiColumna>("COMSucursalNC");
        notas->setVisible(true);
        m_cabeza->Etiqueta(u"COMSucursalNC"_s)->setVisible(true);
        m_letra->setVisible(true);
        // The notes' branches are copied from the receipt's combo, so they carry the same user
        // restrictions that cargoCombos applied to it. The copy then starts at the company's own
        // branch.
        RutinasDorsel::CopioCombo(*control<ComboMultiColumna>("COMSucursal"), *notas);
        notas->setValor(DatosGenerales.Sucursal);
    }
}

FRMRecibos::~FRMRecibos() = default;

// Searches the header first and then the tabs. A name used in both tables would resolve to the
// header's field, so names must be unique across the two.
QWidget *FRMRecibos::Control(const QString &nombre) const
{
    if (QWidget *c = m_cabeza->Control(nombre))
        return c;
    return m_datos->Control(nombre);
}

// Lays out the four grids with their columns in the order of the matrix columns. Enlazo receives
// the address of a matrix inside m_sesion, so the session may be assigned to but its matrices must
// stay where they are; after a change to a matrix the grid needs Refresco.
void FRMRecibos::armoGrillas()
{
    // The whole array is filled before an event filter is installed, because eventFilter goes
    // through the four pointers on each event it receives.
    for (std::size_t g = 0; g < m_grillas.size(); ++g) {
        m_grillas[g] = new GrillaArreglo;
        m_grillas[g]->setSoloLectura(true);
    }
    GrillaArreglo &comprobantes = *m_grillas[kGrillaComprobantes];
    comprobantes.setObjectName(u"Tabla1"_s);
    comprobantes.AgregoColumna(columnaRecibo("Código", 700));
    comprobantes.AgregoColumna(columnaRecibo("Descripción", 2000));
    ColumnaGrilla numero = columnaRecibo("Comprobante", 1600);
    numero.NumberFormat = u"&&&&-&&&&&&&&"_s;
    comprobantes.AgregoColumna(numero);
    comprobantes.AgregoColumna(columnaRecibo("Moneda", 700));
    comprobantes.AgregoColumna(columnaRecibo("Importe", 1500, true));
    comprobantes.AgregoColumna(columnaRecibo("Nota de Crédito", 1500));
    comprobantes.Enlazo(&m_sesion.MatrizComprobantes);

    GrillaArreglo &medios = *m_grillas[kGrillaMedios];
    medios.setObjectName(u"Tabla2"_s);
    // These seven, the untitled column and the two amounts are columns 0 to 9; the ten hidden ones
    // below bring the total to 20, the width ProcesarMediosCobro gives the matrix when it deletes
    // everything.
    for (const auto &[titulo, ancho] :
         std::initializer_list<std::pair<const char *, int>>{{"CV", 500},
                                                             {"Número", 1200},
                                                             {"Talón", 1200},
                                                             {"Vencimiento", 1300},
                                                             {"Banco", 600},
                                                             {"Nombre", 2000},
                                                             {"CL", 400}})
        medios.AgregoColumna(columnaRecibo(titulo, ancho));
    medios.AgregoColumna(columnaRecibo("", 300));
    ColumnaGrilla totales = columnaRecibo("Importe ML", 1400, true);
    medios.AgregoColumna(totales);
    medios.AgregoColumna(columnaRecibo("Importe ME", 1400, true));
    // Columns 10 to 19 hold details of a value that the user sees in its dialog and not in the
    // grid.
    for (int c = 10; c < 20; ++c)
        medios.AgregoColumna(columnaOculta(c));
    medios.Enlazo(&m_sesion.MatrizValores);

    GrillaArreglo &imputaciones = *m_grillas[kGrillaImputaciones];
    imputaciones.setObjectName(u"TDBImputaciones"_s);
    for (const auto &[titulo, ancho, derecha] :
         std::initializer_list<std::tuple<const char *, int, bool>>{{"Imputación", 1300, false},
                                                                    {"Descripción", 2200, false},
                                                                    {"Centro Costos", 1300, false},
                                                                    {"Area Negocio", 1300, false},
                                                                    {"D/H", 400, false},
                                                                    {"Importe ML", 1400, true},
                                                                    {"Importe ME", 1400, true},
                                                                    {"Concepto", 2000, false}})
        imputaciones.AgregoColumna(columnaRecibo(titulo, ancho, derecha));
    imputaciones.Enlazo(&m_sesion.MatrizImputaciones);

    GrillaArreglo &retenciones = *m_grillas[kGrillaRetenciones];
    retenciones.setObjectName(u"TDBRetenciones"_s);
    for (const auto &[titulo, ancho, derecha] :
         std::initializer_list<std::tuple<const char *, int, bool>>{
             {"Retención", 2000, false},
             {"Jurisdicción", 1800, false},
             {"Certificado", 1700, false},
             {"Régimen", 900, false},
             {"Importe Retenido", 1800, true},
             {"Importe Retenido M.E.", 2200, true}})
        retenciones.AgregoColumna(columnaRecibo(titulo, ancho, derecha));
    retenciones.AgregoColumna(columnaOculta(6));
    retenciones.AgregoColumna(columnaOculta(7));
    // Columna's result is held in a local copy here, so changing it has no effect on the grid
    // until setColumna puts it back. Retention amounts need a format on the column because their
    // cells hold plain numbers; the other grids' amounts are stored already formatted.
    ColumnaGrilla local = retenciones.Columna(SesionRecibo::RImporteML);
    local.NumberFormat = DatosGenerales.FormatoImportes;
    retenciones.setColumna(SesionRecibo::RImporteML, local);
    ColumnaGrilla extranjero = retenciones.Columna(SesionRecibo::RImporteME);
    extranjero.NumberFormat = DatosGenerales.FormatoCantidades;
    retenciones.setColumna(SesionRecibo::RImporteME, extranjero);
    retenciones.Enlazo(&m_sesion.MatrizRetenciones);

    // Both objects are watched because Qt sends key presses to the view but mouse presses and
    // double clicks to its viewport.
    for (GrillaArreglo *g : m_grillas) {
        g->Vista()->installEventFilter(this);
        g->Vista()->viewport()->installEventFilter(this);
    }
}

// Fills the combos whose contents do not depend on the receipt. The other currencies are left to
// Continuar, as their list needs the issue date and the rate.
void FRMRecibos::cargoCombos()
{
    auto *sucursal = control<ComboMultiColumna>("COMSucursal");
    RutinasDorsel::CargoComboTablas(*sucursal, u"26"_s, 4, 20, u"NFE"_s);
    // Removes from the loaded list what the user may not use, so it has to follow the loading. The
    // movement codes below go through the same two steps.
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, u"S"_s, 4);
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMEFE"), u"91"_s, 3, 30, u"FI"_s);
    auto *codigo = control<ComboMultiColumna>("COMCodMov");
    RutinasDorsel::CargoComboTablas(*codigo, u"12"_s, 2, 15, u"RC"_s);
    RutinasDorsel::QuitoItemsRestringidos(*codigo, u"C"_s, 2);
    RutinasSarvel::CargoComboVendedores(*control<ComboMultiColumna>("COMVendedor"));
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMBanco"), u"35"_s, 3, 30,
                                    u"BP"_s);
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMValor"), u"34"_s, 2, 15,
                                    u"TB"_s);
}

// Connects the widgets to the form's methods. The combos use activated, which Qt emits for a
// user's choice and not for a value set by code; that is why Continuar calls cambioMoneda itself
// after it sets a currency.
void FRMRecibos::conecto()
{
    connect(qobject_cast<QPushButton *>(Control(u"CMDContinua"_s)), &QPushButton::clicked, this,
            [this] { Continuar(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    connect(control<ComboMultiColumna>("COMCodMov"), &QComboBox::activated, this,
            [this] { cambioCodigo(); });
    connect(control<ComboMultiColumna>("COMMoneda1"), &QComboBox::activated, this,
            [this] { cambioMoneda(1); });
    connect(control<ComboMultiColumna>("COMMoneda2"), &QComboBox::activated, this,
            [this] { cambioMoneda(2); });
    auto *deposito = control<QCheckBox>("CHKMonedaDeposito");
    // The same deposit amount is counted in another currency once the box changes, so the totals
    // are worked out again along with the number of decimals.
    connect(deposito, &QCheckBox::toggled, this, [this](bool extranjero) {
        control<EditNumero>("TXTTransfML")
            ->setFmtDecDigits(extranjero ? 2 : DatosGenerales.DecimalImporte);
        LabelsTotales();
    });
    // A date left invalid is told as a warning and falls back to what a double click puts:
    // the issue date to the working date, the deposit date to today, the payment order's date
    // to the receipt's issue date.
    const auto fecha = [this](const char *nombre, std::function<QDate()> porDefecto) {
        // Moves the default function into the helper. An empty one, as the deposit date passes,
        // leaves the choice of default to the helper.
        RutinasGenerales::PreparoFecha(*this, *control<EditFecha>(nombre), m_cancelar,
                                       Dialogos::Icono::Exclamacion, std::move(porDefecto),
                                       RutinasGenerales::AlInvalidar::VuelveAlDefecto);
    };
    fecha("TXTFecEmision", [] { return DatosGenerales.FechaTrabajo; });
    fecha("TXTTransfFecha", {});
    fecha("TXTFecODP", [this] { return control<EditFecha>("TXTFecEmision")->Valor(); });
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_cabeza, m_cancelar);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_datos, m_cancelar);
    // Leaving one of these amounts refreshes the totals. The event filter gives them the double
    // click that proposes the open balance, in PropongoImporte.
    for (const char *importe :
         {"TXTDifML", "TXTDifME", "TXTBonoNac", "TXTBonoProv", "TXTTransfML"}) {
        QWidget *campo = Control(QString::fromLatin1(importe));
        RutinasGenerales::AlDejarCampo(*campo, [this] { LabelsTotales(); });
        campo->installEventFilter(this);
    }
    // The receipt's rate follows the issue date whenever it is left.
    RutinasGenerales::AlDejarCampo(*Control(u"TXTFecEmision"_s), [this] {
        const QDate fecha = control<EditFecha>("TXTFecEmision")->Valor();
        // An invalid date keeps the rate as it stands; the date's own check deals with the date.
        if (!fecha.isValid())
            return;
        double primera = 0, segunda = 0;
        QString fila;
        RutinasSarvel::BuscoCotizacionFecha(yyyymmdd(fecha), primera, segunda, fila);
        // Replaces whatever is in the field, a rate typed by hand included, so the date should be
        // settled before the rate. If the lookup leaves primera at 0, Continuar later refuses the
        // header.
        control<EditNumero>("TXTCotizacion")->setValor(primera);
    });
    for (const char *numero : {"TXTOrdenPagoS", "TXTOrdenPago"}) {
        auto *campo = control<QLineEdit>(numero);
        // Leaving either half pads both: branch "12" becomes "0012" and number "345" becomes
        // "00000345". A blank half stays blank, so a receipt without a payment order does not get
        // one made of zeros, and a text already longer is not cut.
        RutinasGenerales::AlDejarCampo(*campo, [this] {
            for (const auto &[nombre, largo] :
                 {std::pair{"TXTOrdenPagoS", 4}, std::pair{"TXTOrdenPago", 8}}) {
                auto *c = control<QLineEdit>(nombre);
                if (!c->text().trimmed().isEmpty())
                    c->setText(c->text().trimmed().rightJustified(largo, QLatin1Char('0')));
            }
        });
    }
    AlClicDerecho(control<QLineEdit>("TXTCliente"),
                  [this](Qt::KeyboardModifiers) { consultaClientes(); });
    connect(m_pestanias, &QTabWidget::tabBarClicked, this, [this](int pestania) {
        // One entry per tab, in tab order: the widget that takes the focus when the tab is
        // clicked.
        static constexpr std::array<const char *, 5> primeros{"Tabla2", "TXTDifML", "Tabla1",
                                                              "TDBImputaciones", "TXTOrdenPagoS"};
        // Qt reports -1 for a click on the bar outside the tabs, which would be a wrong index into
        // the array.
        if (pestania >= 0 && m_pestanias->isTabEnabled(pestania))
            enfoco(primeros[std::size_t(pestania)], pestania);
    });
    RutinasGenerales::TraigoFichaConFoco(*m_pestanias,
                                         {m_grillas[0]->Vista(), m_grillas[1]->Vista(),
                                          m_grillas[2]->Vista(), m_grillas[3]->Vista()});
}

// Returns the form to the state before Continuar: rows and amounts emptied, pages and Aceptar
// disabled, header open. The movement code, branch, collector, issue date, rate and deposit combos
// are left alone, so the next receipt starts with those of the last. It does not enable Cancelar
// again; Aceptar does that itself.
void FRMRecibos::LimpiaCampos()
{
    // The matrices are emptied first, since the retentions' setup, the grids' refresh and the
    // totals below read them.
    m_sesion.Limpio();
    RutinasDorsel::PreparoGrillaRetenciones(m_sesion.MatrizRetenciones,
                                            *m_grillas[kGrillaRetenciones]);
    refrescoGrillas();
    for (const char *texto :
         {"TXTOrdenPagoS", "TXTOrdenPago", "TXTCliente", "TXTConcepto", "TXTTransfComp"})
        control<QLineEdit>(texto)->clear();
    control<EditFecha>("TXTFecODP")->setValor(QDate());
    m_nombre->clear();
    m_letra->clear();
    for (const char *importe : {"TXTDifML", "TXTDifME", "TXTBonoNac", "TXTBonoProv", "TXTTransfML"})
        control<EditNumero>(importe)->setValor(0);
    m_aceptar->setEnabled(false);
    m_pestanias->setCurrentIndex(Medios);
    m_panelCabeza->setEnabled(true);
    // The pages stay closed until Continuar accepts a header, because rows depend on its customer,
    // date and rate.
    for (int p = 0; p < m_pestanias->count(); ++p)
        m_pestanias->widget(p)->setEnabled(false);
    LabelsTotales();
}

// Shows the matrices again and renews the footers of media, retentions and imputations. The
// vouchers' grid gets no footer here. The totals of the imputations are returned as well and
// dropped; the receipt's own totals come from LabelsTotales.
void FRMRecibos::refrescoGrillas()
{
    for (GrillaArreglo *g : m_grillas)
        g->Refresco();
    RutinasDorsel::TotalizoMediosPago(*m_grillas[kGrillaMedios], m_sesion.MatrizValores);
    RutinasDorsel::TotalizoRetenciones(*m_grillas[kGrillaRetenciones], m_sesion.MatrizRetenciones);
    double local = 0, extranjero = 0;
    RutinasDorsel::TotalizoImputaciones(*m_grillas[kGrillaImputaciones],
                                        m_sesion.MatrizImputaciones, local, extranjero);
}

// Reads the cash amounts afresh from the fields. The deposit is one number whose currency depends
// on the checkbox, so the two must travel together.
SesionRecibo::Efectivo FRMRecibos::efectivo() const
{
    SesionRecibo::Efectivo e;
    e.localML = control<EditNumero>("TXTDifML")->Valor();
    e.extranjeroME = control<EditNumero>("TXTDifME")->Valor();
    e.moneda1 = control<EditNumero>("TXTBonoNac")->Valor();
    e.moneda2 = control<EditNumero>("TXTBonoProv")->Valor();
    e.deposito = control<EditNumero>("TXTTransfML")->Valor();
    e.depositoExtranjero = control<QCheckBox>("CHKMonedaDeposito")->isChecked();
    return e;
}

// Passes the cash amounts to the session, which adds the grids it holds, and shows the three
// results. PropongoImporte and the row dialogs take the balance from m_sesion.SaldoRecibo, so this
// has to run after a change of amounts and before the balance is used.
void FRMRecibos::LabelsTotales()
{
    Sistema::RelojDeArena reloj;
    const SesionRecibo::Totales t = m_sesion.LabelsTotales(efectivo());
    const auto muestro = [](QLabel *l, const QString &texto, double importe) {
        l->setText(
            texto +
            RutinasGenerales::FormateoPatron(importe, DatosGenerales.FormatoImportes).trimmed());
    };
    muestro(m_aCobrar, u"A cobrar: "_s, t.aCobrar);
    muestro(m_asignado, u"Asignado: "_s, t.asignado);
    muestro(m_saldo, u"Saldo: "_s, t.saldo);
}

// Reads the customer typed and shows the name. The code goes out in a variable and is written
// back, so the field shows it as the session left it. On failure the name is cleared and false is
// returned. Enter passes true and takes the customer's own collector; Continuar passes false,
// which keeps a collector the user chose meanwhile.
bool FRMRecibos::LeoCliente(bool pisoCobrador)
{
    auto *cliente = control<QLineEdit>("TXTCliente");
    QString codigo = cliente->text();
    if (!m_sesion.LeoCliente(codigo, true)) {
        m_nombre->clear();
        return false;
    }
    cliente->setText(codigo);
    m_nombre->setText(m_sesion.NombreCliente);
    if (DatosGenerales.NMOD == QLatin1String("DAST"))
        m_letra->setText(m_sesion.LetraCliente);
    if (pisoCobrador)
        control<ComboMultiColumna>("COMVendedor")->setValor(m_sesion.CobradorCliente);
    return true;
}

// Follows a newly chosen movement code: suggests its branch, loads it into the session and sets
// the cash flow state from its concept. The result of the reading is not checked here, since
// Continuar reads the code again and stops if it fails.
void FRMRecibos::cambioCodigo()
{
    auto *codigo = control<ComboMultiColumna>("COMCodMov");
    control<ComboMultiColumna>("COMSucursal")
        ->setValor(RutinasDorsel::LeoSucursalSugerida(codigo->Valor()));
    m_sesion.LeoCodMovimiento(codigo->Valor());
    auto *efe = control<ComboMultiColumna>("COMEFE");
    efe->setValor(m_sesion.CodigoRecibo.concepto);
    // The user may choose the state when the code posts to funds and brings no concept of its own.
    // A code with a concept shows it locked; one that does not post to funds leaves the combo
    // disabled.
    efe->setEnabled(m_sesion.CodigoRecibo.posteaFondos() &&
                    m_sesion.CodigoRecibo.concepto.isEmpty());
}

// Stores the rate of the first or second other currency, looked up at the receipt's issue date. It
// uses m_sesion.Emision and not the field, so the session's date must be set before the call. A
// blank currency gets rate 0.
void FRMRecibos::cambioMoneda(int cual)
{
    auto *combo = control<ComboMultiColumna>(cual == 1 ? "COMMoneda1" : "COMMoneda2");
    double primera = 0, segunda = 0;
    QString fila;
    if (!combo->Valor().isEmpty())
        RutinasSarvel::BuscoCotizacionMoneda(combo->Valor(), yyyymmdd(m_sesion.Emision), primera,
                                             segunda, fila);
    (cual == 1 ? m_sesion.CotizacionMoneda1 : m_sesion.CotizacionMoneda2) = primera;
    LabelsTotales();
}

// Brings the tab forward before giving the focus, because a widget on a hidden page cannot take
// it. A negative tab means the header, or leaves the current tab. For a grid, the focus goes to
// its inner view, which receives the keys.
void FRMRecibos::enfoco(const char *nombre, int pestania)
{
    if (pestania >= 0)
        m_pestanias->setCurrentIndex(pestania);
    QWidget *c = Control(QString::fromLatin1(nombre));
    if (auto *g = qobject_cast<GrillaArreglo *>(c))
        c = g->Vista();
    RutinasGenerales::DoyFoco(c);
}

// Accepts the header. The checks run in screen order and the first that fails puts the focus on
// its field and returns, with the tabs still closed. The customer and the movement code are read
// into the session as they are checked; date, rate, collector and branch are stored once
// everything has passed.
void FRMRecibos::Continuar()
{
    const QString titulo = windowTitle();
    if (!LeoCliente(false)) {
        enfoco("TXTCliente");
        return;
    }
    if (!m_sesion.LeoCodMovimiento(control<ComboMultiColumna>("COMCodMov")->Valor())) {
        enfoco("COMCodMov");
        return;
    }
    const QDate emision = control<EditFecha>("TXTFecEmision")->Valor();
    // The validity test comes first, so the period control is not asked about an empty or
    // impossible date.
    if (!emision.isValid() ||
        !RutinasDorsel::ControloFechaEmision(emision, true, false, false, false, false)) {
        enfoco("TXTFecEmision");
        return;
    }
    const double cotizacion = control<EditNumero>("TXTCotizacion")->Valor();
    // Catches negative rates too. Amounts are divided by the rate further on, for instance in
    // Imputaciones.
    if (cotizacion <= 0) {
        Dialogos::MsgBox(u"La cotización no puede ser Cero."_s, Dialogos::Icono::Exclamacion,
                         titulo);
        enfoco("TXTCotizacion");
        return;
    }
    const QString cobrador = control<ComboMultiColumna>("COMVendedor")->Valor();
    ClsVendedor vendedor;
    vendedor.setConexionActiva(Gestion());
    if (!vendedor.Leer(cobrador, true)) {
        enfoco("COMVendedor");
        return;
    }
    const QString sucursal = control<ComboMultiColumna>("COMSucursal")->Valor();
    if (sucursal.trimmed().isEmpty()) {
        enfoco("COMSucursal");
        return;
    }
    // A reference to the session's code, not a copy: it shows what LeoCodMovimiento loaded above.
    const SesionRecibo::Codigo &codigo = m_sesion.CodigoRecibo;
    if (codigo.posteaFondos() && control<ComboMultiColumna>("COMEFE")->Valor().isEmpty()) {
        enfoco("COMEFE");
        return;
    }
    // Proposes the issue date for the payment order, replacing one typed before; it can be changed
    // later in its tab.
    control<EditFecha>("TXTFecODP")->setValor(emision);
    QString monedas;
    // A code that posts to funds needs its accounts defined, or the receipt could not be imputed.
    // The key is the code after a "V": code "01" looks for "V01", and its proposed currencies are
    // in the row "SI581V01MM".
    if (codigo.posteaFondos()) {
        bool encontradas = false;
        RutinasSarvel::LeoImputacionesFondos(u"V"_s + codigo.codigo, m_sesion.CuentasCodigo,
                                             encontradas);
        if (!encontradas) {
            Dialogos::MsgBox(u"Faltan definir las cuentas de fondos en Opciones/Fondos."_s,
                             Dialogos::Icono::Exclamacion, titulo);
            return;
        }
        monedas = RutinasPemrin::LeoFuncionTablas(u"SI581V"_s + codigo.codigo + u"MM"_s);
    }
    if (DatosGenerales.NMOD == QLatin1String("QUOR")) {
        // Cancelling the prompt abandons the header's acceptance instead of asking forever.
        QString referencia;
        // Blank answers are asked again, and a long one is trimmed and cut: "AB12345678" is kept
        // as "AB1234".
        while (referencia.isEmpty()) {
            const std::optional<QString> respuesta = Dialogos::InputBox(
                u"Ingrese el número de referencia (Maximo 6 caracteres)"_s, titulo, {});
            if (!respuesta)
                return;
            referencia = respuesta->trimmed().left(6);
        }
        m_sesion.Referencia = referencia;
    }
    // Must come before the currency combos are loaded below, because cambioMoneda looks up rates
    // with the session's issue date.
    m_sesion.Emision = emision;
    m_sesion.Cotizacion = cotizacion;
    m_sesion.Cobrador = cobrador;
    m_sesion.SucursalRecibo = sucursal;

    // Means of payment are open to everybody. An occasional customer gets the credits to funds
    // besides; other customers get vouchers and retentions instead. The cash page is skipped in
    // the loop and enabled just after it.
    for (int p = 0; p < m_pestanias->count(); ++p)
        if (p != Efectivo)
            m_pestanias->widget(p)->setEnabled(
                p == Medios ||
                (m_sesion.Ocasional() ? p == Creditos : p == Comprobantes || p == Retenciones));
    m_pestanias->widget(Efectivo)->setEnabled(true);
    // Locks what the rows are based on: another customer or rate would no longer fit the rows
    // loaded. LimpiaCampos opens it again.
    m_panelCabeza->setEnabled(false);
    m_aceptar->setEnabled(true);
    refrescoGrillas();

    auto *moneda1 = control<ComboMultiColumna>("COMMoneda1");
    auto *moneda2 = control<ComboMultiColumna>("COMMoneda2");
    RutinasDorsel::CargoComboMonedas(*moneda1, yyyymmdd(emision), cotizacion, 1);
    // The first character of the row proposes the first currency and the second one the other. A
    // blank character leaves the combo as the loading left it.
    if (!monedas.left(1).trimmed().isEmpty())
        moneda1->setValor(monedas.left(1));
    // Called by hand because setValor does not emit activated; without it the rate of the proposed
    // currency would not be taken. The same holds for the second combo.
    cambioMoneda(1);
    RutinasDorsel::CopioCombo(*moneda1, *moneda2);
    if (!monedas.mid(1, 1).trimmed().isEmpty())
        moneda2->setValor(monedas.mid(1, 1));
    cambioMoneda(2);

    // Receipts of type "RR" carry the company's letter, the rest the customer's.
    m_sesion.LetraRecibo =
        codigo.tipo == QLatin1String("RR") ? LetraEmpresa : m_sesion.LetraCliente;
    enfoco("Tabla2", Medios);
}

// Goes back one step at a time: closes an open quick search, else clears a receipt begun, else
// closes the window. With a customer typed it therefore takes two calls to leave, the first to
// clear and the second to close.
void FRMRecibos::Cancelar()
{
    // Needed although bloqueo disables the button, since Escape calls this method directly. A
    // number has already been printed, so the receipt may not be dropped.
    if (m_confirmacion.Retenido()) {
        Dialogos::MsgBox(u"El recibo está impreso y no registrado: presione Aceptar para "
                         u"registrarlo."_s,
                         Dialogos::Icono::Exclamacion, windowTitle());
        return;
    }
    if (m_consultaRapida->CierroSiAbierta())
        return;
    auto *cliente = control<QLineEdit>("TXTCliente");
    if (!cliente->text().trimmed().isEmpty()) {
        LimpiaCampos();
    } else {
        // Inside the main window the form sits in an MDI frame, and the frame is what has to
        // close; standing alone, the form closes itself.
        if (QWidget *marco = parentWidget(); marco != nullptr && marco->inherits("QMdiSubWindow"))
            marco->close();
        else
            close();
        return;
    }
    RutinasGenerales::DoyFoco(cliente);
}

// Copies the session and the fields the confirmation needs into one object, with both the codes of
// the combos and the texts shown. Confirming and printing then work on this copy rather than on
// the widgets. A new field that must be printed or posted has to be added here.
ReciboAceptado FRMRecibos::reciboAceptado() const
{
    ReciboAceptado r;
    r.sesion = m_sesion;
    r.efectivo = efectivo();
    r.banco = control<ComboMultiColumna>("COMBanco")->Valor();
    r.valorDeposito = control<ComboMultiColumna>("COMValor")->Valor();
    r.comprobanteDeposito = control<QLineEdit>("TXTTransfComp")->text().trimmed();
    r.fechaDeposito = control<EditFecha>("TXTTransfFecha")->Valor();
    r.sucursalOP = control<QLineEdit>("TXTOrdenPagoS")->text().trimmed();
    r.numeroOP = control<QLineEdit>("TXTOrdenPago")->text().trimmed();
    r.fechaOP = control<EditFecha>("TXTFecODP")->Valor();
    r.moneda1 = control<ComboMultiColumna>("COMMoneda1")->Valor();
    r.moneda2 = control<ComboMultiColumna>("COMMoneda2")->Valor();
    r.nombreMoneda1 = control<ComboMultiColumna>("COMMoneda1")->currentText();
    r.nombreMoneda2 = control<ComboMultiColumna>("COMMoneda2")->currentText();
    r.nombreBanco = control<ComboMultiColumna>("COMBanco")->currentText();
    r.conceptoEfe = control<ComboMultiColumna>("COMEFE")->Valor();
    r.sucursalCombo = control<ComboMultiColumna>("COMSucursal")->currentText().trimmed();
    r.concepto = control<QLineEdit>("TXTConcepto")->text();
    r.clienteTipeado = control<QLineEdit>("TXTCliente")->text().trimmed();
    r.titulo = windowTitle();
    return r;
}

// Closes the pages and Cancelar around a receipt that is printed or posted but not finished.
// Aceptar is left out on purpose of the method's name: callers enable it themselves, as it is the
// one way forward. The header is not touched here either.
void FRMRecibos::bloqueo(bool bloqueado)
{
    for (int p = 0; p < m_pestanias->count(); ++p)
        m_pestanias->widget(p)->setEnabled(!bloqueado);
    m_cancelar->setEnabled(!bloqueado);
}

// Confirms the receipt and acts on one of three ends. Stopped: the user can correct it. Held: it
// is locked and may just be accepted again. Posted: the form is cleared for the next one.
void FRMRecibos::Aceptar()
{
    ReciboAceptado r = reciboAceptado();
    // Both buttons go off before the confirmation starts, because it may open dialogs and a second
    // click meanwhile would start it again or cancel it halfway.
    m_aceptar->setEnabled(false);
    m_cancelar->setEnabled(false);
    ConfirmacionDeRecibo::Fin fin;
    {
        // The block ends the hourglass before the messages below are shown.
        Sistema::RelojDeArena reloj;
        fin = m_confirmacion.Confirmo(r);
    }
    // Enabled for the stopped and the held receipt, which are accepted again; after a posted one
    // LimpiaCampos disables it once more.
    m_aceptar->setEnabled(true);
    switch (fin) {
    case ConfirmacionDeRecibo::Fin::Detenido:
        m_cancelar->setEnabled(true);
        // Shows the totals again, then goes to the field and tab the confirmation names, if it
        // names one.
        LabelsTotales();
        if (!m_confirmacion.Foco().isEmpty())
            enfoco(m_confirmacion.Foco().toLatin1().constData(), m_confirmacion.Pestania());
        return;
    case ConfirmacionDeRecibo::Fin::Retenido:
        // Printed under its number and not posted: nothing of it may change until it is.
        bloqueo(true);
        Dialogos::MsgBox(
            u"El recibo "_s +
                RutinasDorsel::FormateoNumeroComprobante(r.Interno(), DatosGenerales.PAIS) +
                u" no se registró. Presione Aceptar para registrarlo con el mismo "
                u"número."_s,
            Dialogos::Icono::Exclamacion, windowTitle());
        RutinasGenerales::DoyFoco(m_aceptar);
        return;
    case ConfirmacionDeRecibo::Fin::Registrado:
        break;
    }
    // LimpiaCampos does not enable this button, and it may have been disabled by an earlier held
    // attempt as well as by this one.
    m_cancelar->setEnabled(true);
    LimpiaCampos();
    RutinasGenerales::DoyFoco(Control(u"TXTCliente"_s));
}

void FRMRecibos::TomaDatos99()
{
    DatosOcasional d;
    d.Codigo = control<QLineEdit>("TXTCliente")->text().trimmed();
    RutinasDorsel::PidoDatosOcasional(u"C"_s, d);
}

// Opens the customers' search and treats the code chosen as if it had been typed and followed by
// Enter, so it passes the same checks and moves the focus on.
void FRMRecibos::consultaClientes()
{
    auto *cliente = control<QLineEdit>("TXTCliente");
    // The global is used both ways: "C" goes in to ask for customers and the chosen code comes
    // back. Still "C", or blank, means that none was chosen, as tested below.
    CodigoConsulta = u"C"_s;
    cliente->setEnabled(false);
    Ventanas::AbroDialogo(this, u"FRMConsultaClientes"_s);
    cliente->setEnabled(true);
    // Takes the answer and empties the global in one step, so the next dialog does not find this
    // code in it.
    const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
    RutinasGenerales::DoyFoco(cliente);
    if (codigo.isEmpty() || codigo == QLatin1String("C"))
        return;
    cliente->setText(codigo);
    if (AlEnter(cliente) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

// Decides what Enter does on a control. The grids and the quick search keep the key, which
// eventFilter handles for the grids; the customer and the continue button act on it; elsewhere it
// moves to the next control.
EfectoEnter FRMRecibos::AlEnter(QWidget *control)
{
    if (control == m_tablaConsulta || m_tablaConsulta->isAncestorOf(control))
        return EfectoEnter::DelControl;
    for (GrillaArreglo *g : m_grillas)
        if (control == g || g->isAncestorOf(control))
            return EfectoEnter::DelControl;
    // The parameter hides the member template of the same name, hence the this->.
    auto *cliente = this->control<QLineEdit>("TXTCliente");
    if (control == cliente) {
        // The lower left corner of the field in the form's coordinates, so the search list can
        // open just under it.
        const QPoint abajo = cliente->mapTo(this, QPoint(0, cliente->height()));
        // Text taken as a description starts a search and the focus stays. Otherwise it is read as
        // a code, and the focus moves on if the customer exists.
        if (RutinasGrilla::BuscoPorDescripcion(*this, m_consulta, QLatin1Char('C'), *cliente,
                                               u"RC"_s, abajo.x(), abajo.y()))
            return EfectoEnter::Queda;
        return LeoCliente(true) ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    }
    if (control == Control(u"CMDContinua"_s)) {
        // Continuar sets the focus itself, on the faulty field or on the first tab, so Enter must
        // not move it again.
        Continuar();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Tells whether the current row holds data, judged by its key column: the type for retentions, the
// first column for the other grids. An empty row or no row gives false. It makes Enter and a
// double click change a full row or begin a new one.
bool FRMRecibos::filaEnUso(int grilla) const
{
    const int fila = m_grillas[std::size_t(grilla)]->FilaActual();
    const ArregloLineas *a = m_grillas[std::size_t(grilla)]->Arreglo();
    if (fila < 0 || fila >= a->Filas())
        return false;
    const int clave = grilla == kGrillaRetenciones ? SesionRecibo::RTipo : 0;
    return !(*a)(fila, clave).trimmed().isEmpty();
}

// Shows the shared menu adapted to one grid and returns the option chosen, or an empty text when
// it is dismissed or does not exist. The items are addressed by position, so the order of the
// shared menu's actions is relied on here.
QString FRMRecibos::menuGrilla(int grilla)
{
    MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    QMenu *menu = principal != nullptr ? principal->MenuContextual(u"PopUpABM"_s) : nullptr;
    if (menu == nullptr)
        return {};
    // Cleared first, so that closing the menu without choosing is not read as the previous choice.
    OpcionMenuContextual.clear();
    const bool conFila = filaEnUso(grilla);
    // Taken before an item is added below, so the positions are those of the shared menu. New, the
    // first item, stays enabled; change, delete and delete all need a row with data.
    const QList<QAction *> items = menu->actions();
    items[1]->setEnabled(conFila);
    items[2]->setEnabled(conFila);
    items[3]->setText(u"Eliminar Todo"_s);
    items[3]->setEnabled(conFila);
    // Loading the account's vouchers in bulk is offered for type "RC", and choosing credit
    // invoices for type "RR".
    const bool recibo = m_sesion.CodigoRecibo.tipo == QLatin1String("RC");
    if (grilla == kGrillaComprobantes) {
        // Item 5 a separator, 6 and 7 the account's vouchers in bulk.
        items[4]->setSeparator(true);
        items[5]->setSeparator(false);
        items[5]->setText(u"Seleccionar Varios"_s);
        items[5]->setVisible(true);
        items[5]->setEnabled(recibo);
        menu->addAction(u"Todos los Impagos"_s)->setEnabled(recibo);
    } else if (grilla == kGrillaMedios) {
        items[4]->setText(u"Seleccionar Facturas Crédito"_s);
        items[4]->setVisible(m_sesion.CodigoRecibo.tipo == QLatin1String("RR"));
    } else {
        items[4]->setVisible(false);
    }
    menu->exec(QCursor::pos());
    // The menu is shared, so its texts, separators and the added item must be undone, or they
    // would appear where the menu is opened next. The chosen option is read after this call.
    RutinasGenerales::RestablezcoMenuContextual();
    return std::exchange(OpcionMenuContextual, QString());
}

// Sends an option to the grid's own method. An empty one, from a dismissed menu, does nothing and
// leaves the totals and the focus as they were.
void FRMRecibos::accionGrilla(int grilla, const QString &accion)
{
    if (accion.isEmpty())
        return;
    // The shared menu's fourth item is the grids' "Eliminar Todo" ("C").
    switch (grilla) {
    case kGrillaComprobantes:
        ProcesarComprobantes(accion);
        break;
    case kGrillaMedios:
        ProcesarMediosCobro(accion);
        break;
    case kGrillaImputaciones:
        Imputaciones(accion);
        break;
    default:
        ProcesarRetenciones(accion);
    }
}

// Handles keys and mouse for the four grids, and the double click on amounts. Returning true keeps
// the view from acting on the same event.
bool FRMRecibos::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    for (int g = 0; g < int(m_grillas.size()); ++g) {
        QTableView *vista = m_grillas[std::size_t(g)]->Vista();
        if (objeto == vista && tipo == QEvent::KeyPress) {
            const auto *tecla = static_cast<QKeyEvent *>(evento);
            if (RutinasGenerales::EsEnter(evento)) {
                // Enter changes the row if it holds data and otherwise begins a new one, so rows
                // can be loaded one after another from the keyboard.
                accionGrilla(g, filaEnUso(g) ? u"M"_s : u"N"_s);
                return true;
            }
            if (tecla->key() == Qt::Key_Insert) {
                accionGrilla(g, u"N"_s);
                return true;
            }
            if (tecla->key() == Qt::Key_Delete) {
                accionGrilla(g, u"E"_s);
                return true;
            }
            if (tecla->key() == Qt::Key_Menu) {
                accionGrilla(g, menuGrilla(g));
                return true;
            }
            // Other keys go on to the view, which needs them to move between rows.
            return false;
        }
        if (objeto == vista->viewport() && tipo == QEvent::MouseButtonDblClick) {
            const QModelIndex celda =
                vista->indexAt(static_cast<QMouseEvent *>(evento)->position().toPoint());
            // The double click is consumed, so the row under the pointer is made current here. A
            // click below the last row leaves the current one.
            if (celda.isValid())
                m_grillas[std::size_t(g)]->setFilaActual(celda.row());
            accionGrilla(g, filaEnUso(g) ? u"M"_s : u"N"_s);
            return true;
        }
        if (objeto == vista->viewport() && tipo == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton) {
            // With Shift the right button opens the grid's layout menu, kept under the grid's
            // configuration name; without it, the menu of row actions.
            if (static_cast<QMouseEvent *>(evento)->modifiers() & Qt::ShiftModifier)
                RutinasGrilla::ProcesoMenuGrilla(
                    *this, *m_grillas[std::size_t(g)],
                    QString::fromLatin1(kNombresGrillas[std::size_t(g)]));
            else
                accionGrilla(g, menuGrilla(g));
            return true;
        }
    }
    if (tipo == QEvent::MouseButtonDblClick) {
        auto *campo = qobject_cast<QWidget *>(objeto);
        // The rate is left out because a balance cannot be proposed for it; for other numeric
        // fields the double click is replaced by the proposal.
        if (qobject_cast<EditNumero *>(campo) != nullptr && campo != Control(u"TXTCotizacion"_s)) {
            PropongoImporte(campo);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void FRMRecibos::showEvent(QShowEvent *evento)
{
    // The scrolled fields keep the room their layout needs, as the window's preparation left
    // their fonts: a small frame scrolls them instead of squeezing them.
    m_contenido->setMinimumSize(m_contenido->layout()->totalMinimumSize());
    QWidget::showEvent(evento);
    // Qt sends a show event each time the window reappears, but a held receipt is looked for on
    // the first. The flag is set before reanudo runs, so an event arriving while its message is
    // open does not start it again.
    if (!std::exchange(m_reanudado, true))
        reanudo();
}

// Brings back a receipt left printed but unposted, or posted with its notes unprinted, and leaves
// Aceptar as the way to finish it. With nothing pending it returns and the form stays empty.
void FRMRecibos::reanudo()
{
    if (!m_confirmacion.Reanudo(windowTitle()))
        return;
    // Read after Reanudo has returned true, which is what says there is a held receipt to point
    // to.
    const ReciboAceptado &r = *m_confirmacion.ReciboRetenido();
    // Copies into the existing session, so the grids stay bound to the same matrices and need just
    // a refresh.
    m_sesion = r.sesion;
    control<QLineEdit>("TXTCliente")->setText(r.clienteTipeado);
    m_nombre->setText(m_sesion.NombreCliente);
    refrescoGrillas();
    m_panelCabeza->setEnabled(false);
    bloqueo(true);
    // Set apart because bloqueo leaves this button alone and LimpiaCampos had disabled it.
    m_aceptar->setEnabled(true);
    const QString numero =
        RutinasDorsel::FormateoNumeroComprobante(r.Interno(), DatosGenerales.PAIS);
    Dialogos::MsgBox(m_confirmacion.NotasPendientes()
                         ? u"El recibo "_s + numero +
                               u" está registrado y sus notas no se imprimieron: presione "
                               u"Aceptar para imprimirlas."_s
                         : u"El recibo "_s + numero +
                               u" está impreso y no registrado: presione Aceptar para "
                               u"registrarlo."_s,
                     Dialogos::Icono::Exclamacion, windowTitle());
    RutinasGenerales::DoyFoco(m_aceptar);
}

void FRMRecibos::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        Cancelar();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// Puts in an amount the value that settles the receipt, converted to the field's currency. A field
// it does not know by name ends at 0.
void FRMRecibos::PropongoImporte(QWidget *campo)
{
    auto *numero = qobject_cast<EditNumero *>(campo);
    if (numero == nullptr)
        return;
    // The field's own amount must leave the balance first. If the other amounts leave 800 open and
    // the field holds 300, the balance read is 800, not 500, so the proposal replaces the 300 with
    // the whole 800.
    numero->setValor(0);
    LabelsTotales();
    const double saldo = m_sesion.SaldoRecibo;
    const QString nombre = campo->objectName();
    double propuesto = 0;
    if (nombre == QLatin1String("TXTDifML"))
        propuesto = m_sesion.PropongoEfectivoML(saldo);
    else if (nombre == QLatin1String("TXTDifME"))
        propuesto = m_sesion.PropongoExtranjero(saldo);
    else if (nombre == QLatin1String("TXTBonoNac"))
        propuesto = m_sesion.PropongoOtraMoneda(saldo, m_sesion.CotizacionMoneda1);
    else if (nombre == QLatin1String("TXTBonoProv"))
        propuesto = m_sesion.PropongoOtraMoneda(saldo, m_sesion.CotizacionMoneda2);
    else if (nombre == QLatin1String("TXTTransfML"))
        propuesto = control<QCheckBox>("CHKMonedaDeposito")->isChecked()
                        ? m_sesion.PropongoExtranjero(saldo)
                        : saldo;
    numero->setValor(propuesto);
    LabelsTotales();
}

// Carries out an option on the vouchers' grid: "N" new, "M" change, "E" delete rows, "C" delete
// all, "6" choose several, "7" add the unpaid ones. A voucher lives in two matrices, the visible
// row in c and its hidden data in d, under the same row index, so whatever moves or clears one
// must do so to the other.
void FRMRecibos::ProcesarComprobantes(const QString &accion)
{
    const QString titulo = windowTitle();
    GrillaArreglo &grilla = *m_grillas[kGrillaComprobantes];
    ArregloLineas &c = m_sesion.MatrizComprobantes;
    ArregloLineas &d = m_sesion.MatrizDatosComprobantes;
    if (accion == QLatin1String("N") || accion == QLatin1String("M")) {
        const bool nueva = accion == QLatin1String("N");
        // A new voucher goes to the first free row. With no row available the method returns
        // before the dialog opens and nothing changes.
        const int fila = nueva ? SesionRecibo::PrimeraLibre(c) : grilla.FilaActual();
        if (fila < 0 || fila > SesionRecibo::kUltimaFila)
            return;
        // Slots not filled below must be blank, since the dialog would otherwise find values
        // another dialog left.
        RutinasGenerales::LimpioParametros();
        auto &t = RutinasGenerales::ParametrosTexto;
        auto &n = RutinasGenerales::ParametrosNumero;
        if (nueva) {
            // A new row starts under the receipt's own code with a number of zeros, in local
            // currency, without a note and at the receipt's rate.
            t[0] = m_sesion.CodigoRecibo.codigo;
            t[1] = m_sesion.CodigoRecibo.nombre;
            t[2] = u"0000"_s;
            t[3] = u"00000000"_s;
            t[4] = u"L"_s;
            t[12] = u"N"_s;
            n[9] = m_sesion.Cotizacion;
        } else {
            t[0] = c(fila, SesionRecibo::CCodigo);
            t[1] = c(fila, SesionRecibo::CNombre);
            // The number is kept as 12 characters and split for the dialog: "000300001234" gives
            // branch "0003" and number "00001234". The two are joined again when the row is
            // accepted.
            t[2] = c(fila, SesionRecibo::CNumero).left(4);
            t[3] = c(fila, SesionRecibo::CNumero).mid(4, 8);
            t[4] = c(fila, SesionRecibo::CMoneda);
            t[5] = d(fila, SesionRecibo::DCodigo);
            t[6] = d(fila, SesionRecibo::DNroReal);
            t[7] = d(fila, SesionRecibo::DMonedaOrig);
            t[8] = d(fila, SesionRecibo::DVencimiento);
            t[9] = d(fila, SesionRecibo::DEmision);
            // A row with no note mode stored is opened as "N", the same value a new row gets.
            t[12] = d(fila, SesionRecibo::DModoNota).trimmed().isEmpty()
                        ? u"N"_s
                        : d(fila, SesionRecibo::DModoNota);
            t[13] = d(fila, SesionRecibo::DPorcentaje);
            t[14] = d(fila, SesionRecibo::DCodigoNota);
            n[0] = RutinasGenerales::ConviertoNumero(c(fila, SesionRecibo::CImporte));
            n[8] = RutinasGenerales::ConviertoNumero(d(fila, SesionRecibo::DNetoAnticipo));
            n[9] = RutinasGenerales::ConviertoNumero(d(fila, SesionRecibo::DCotizacion));
        }
        ClsVendedor vendedor;
        vendedor.setConexionActiva(Gestion());
        vendedor.Leer(m_sesion.Cobrador, false);
        t[10] = m_sesion.CodigoRecibo.comisionCobranza;
        // This slot has two uses: it carries the collector's CALCCOB in, and is read back as the
        // text for the note column.
        t[11] = vendedor.CALCCOB().trimmed();
        t[15] = m_sesion.DifCambio;
        t[16] = m_sesion.Cobrador;
        t[18] = m_sesion.CodigoRecibo.tipo;
        t[19] = m_sesion.ClienteCuenta;
        t[20] = m_sesion.ClienteReal;
        // The receipt's rate, kept apart from slot 9, which holds the rate stored with the row and
        // may differ from it.
        n[20] = m_sesion.Cotizacion;
        n[21] = m_sesion.SaldoRecibo;
        CodigoConsulta = accion;
        Encontrado = false;
        Ventanas::AbroDialogo(this, u"FRMRecCarga1"_s);
        CodigoConsulta.clear();
        if (Encontrado) {
            const QString numero = t[2] + t[3];
            // Checked for new rows, by code and number together; a changed row is already in the
            // matrix and would find itself.
            if (nueva && m_sesion.FilaComprobante(t[0], numero) >= 0) {
                Dialogos::MsgBox(
                    u"El comprobante "_s +
                        RutinasDorsel::FormateoNumeroComprobante(numero, DatosGenerales.PAIS) +
                        u" ya se encuentra cargado."_s,
                    Dialogos::Icono::Informacion, titulo);
            } else {
                c(fila, SesionRecibo::CCodigo) = t[0];
                c(fila, SesionRecibo::CNombre) = t[1];
                c(fila, SesionRecibo::CNumero) = numero;
                c(fila, SesionRecibo::CMoneda) = t[4];
                // Foreign amounts have their own format. The cell holds formatted text, which
                // ConviertoNumero turns back into a number when the row is opened again; the
                // values in d are stored as plain numbers.
                c(fila, SesionRecibo::CImporte) = RutinasGenerales::FormateoPatron(
                    n[0], t[4] == QLatin1String("E") ? DatosGenerales.FormatoImportes2
                                                     : DatosGenerales.FormatoImportes);
                c(fila, SesionRecibo::CNota) = t[11];
                d(fila, SesionRecibo::DCodigo) = t[5];
                d(fila, SesionRecibo::DNroReal) = t[6];
                d(fila, SesionRecibo::DMonedaOrig) = t[7];
                d(fila, SesionRecibo::DVencimiento) = t[8];
                d(fila, SesionRecibo::DEmision) = t[9];
                d(fila, SesionRecibo::DNetoAnticipo) = RutinasGenerales::TextoNumero(n[8]);
                d(fila, SesionRecibo::DModoNota) = t[12];
                d(fila, SesionRecibo::DPorcentaje) = t[13];
                d(fila, SesionRecibo::DCodigoNota) = t[14];
                d(fila, SesionRecibo::DCotizacion) = RutinasGenerales::TextoNumero(n[9]);
                // The balances as the dialog read them, for a voucher it found; a row modified
                // keeps those of its loading.
                if (nueva) {
                    const bool anticipo = numero == SesionRecibo::kAnticipo;
                    d(fila, SesionRecibo::DSaldoML) =
                        anticipo ? QString() : RutinasGenerales::TextoNumero(n[10]);
                    d(fila, SesionRecibo::DSaldoME) =
                        anticipo ? QString() : RutinasGenerales::TextoNumero(n[11]);
                }
                grilla.Refresco();
                // Moves to the next row so that another Enter begins the next voucher; on the last
                // row it stays.
                if (nueva && fila < SesionRecibo::kUltimaFila)
                    grilla.setFilaActual(fila + 1);
            }
        }
    } else if (accion == QLatin1String("E")) {
        // The hidden data goes along with the grid's matrix, so the remaining rows of both still
        // match. The other grids pass nullptr, having no second matrix.
        RutinasSarvel::EliminoRenglonesGrilla(grilla, c, &d, u"S"_s);
    } else if (accion == QLatin1String("C")) {
        if (Dialogos::MsgBox(u"Está seguro que desea eliminar TODOS los Comprobantes"_s,
                             Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
            // Both matrices are emptied together for the same reason. The answer defaults to No,
            // so a hasty Enter deletes nothing.
            c.Redimensiono(SesionRecibo::kFilas, 6);
            d.Redimensiono(SesionRecibo::kFilas, SesionRecibo::kColumnasDatos);
        }
    } else if (accion == QLatin1String("6") || accion == QLatin1String("7")) {
        Sistema::RelojDeArena reloj;
        if (accion == QLatin1String("6")) {
            // Asks for the open movements of the account the receipt posts to, which may differ
            // from the customer's own code; both are passed. The limit is the number of the last
            // row, and the end date is the last day open for entry to customers.
            MovimientosCuenta::Pedido pedido;
            pedido.lado = u"C"_s;
            pedido.parte = m_sesion.ClienteCuenta;
            pedido.nombre = m_sesion.NombreCliente;
            pedido.vendedor = m_sesion.Cobrador;
            pedido.clienteReal = m_sesion.ClienteReal;
            pedido.desde = QDate(1990, 1, 1);
            pedido.hasta = DatosGenerales.PeriodoClientes.IngresoHasta;
            pedido.maximo = SesionRecibo::kUltimaFila;
            const auto elegidas = FRMMovProvCli::Elijo(this, pedido);
            // No value means the selection was cancelled, and the rows stay as they are.
            if (elegidas) {
                QList<QPair<QString, QString>> cabezas;
                for (const FRMMovProvCli::Cabeza &e : *elegidas)
                    cabezas.append({e.numero, e.codigo});
                m_sesion.AgregoCabezas(cabezas, titulo);
            }
        } else {
            m_sesion.AgregoImpagos(titulo);
        }
    }
    // The vouchers have no footer, so refreshing this grid is enough; the balance still changes
    // and is worked out again.
    grilla.Refresco();
    LabelsTotales();
    RutinasGenerales::DoyFoco(grilla.Vista());
}

// Carries out an option on the imputations' grid. The flow is that of the vouchers, with one
// matrix and no search for duplicates: the same account may be loaded more than once.
void FRMRecibos::Imputaciones(const QString &accion)
{
    const QString titulo = windowTitle();
    GrillaArreglo &grilla = *m_grillas[kGrillaImputaciones];
    ArregloLineas &m = m_sesion.MatrizImputaciones;
    if (accion == QLatin1String("N") || accion == QLatin1String("M")) {
        const bool nueva = accion == QLatin1String("N");
        const int fila = nueva ? SesionRecibo::PrimeraLibre(m) : grilla.FilaActual();
        if (fila < 0 || fila > SesionRecibo::kUltimaFila)
            return;
        RutinasGenerales::LimpioParametros();
        auto &t = RutinasGenerales::ParametrosTexto;
        auto &n = RutinasGenerales::ParametrosNumero;
        // The first columns go to the slots of the same number and the concept to slot 5, which
        // holds while ILado stays below 5. The way back uses the same mapping.
        for (int c = 0; c <= SesionRecibo::ILado; ++c)
            t[std::size_t(c)] = m(fila, c);
        t[5] = m(fila, SesionRecibo::IConcepto);
        t[6] = u"L"_s;
        t[20] = m_sesion.Ocasional() ? u"CTASFONDOS"_s : QString();
        n[0] = RutinasGenerales::ConviertoNumero(m(fila, SesionRecibo::IImporteML));
        n[1] = RutinasGenerales::ConviertoNumero(m(fila, SesionRecibo::IImporteME));
        n[2] = m_sesion.Cotizacion;
        // The balance is offered without its sign, since the side of the entry is kept in its own
        // column. Its foreign equivalent follows, with a zero rate giving 0 instead of a division:
        // a balance of 1500 at a rate of 1000 offers 1.50.
        n[3] = qAbs(m_sesion.SaldoRecibo);
        n[4] = m_sesion.Cotizacion == 0
                   ? 0
                   : RutinasGenerales::RedondeoDosDecimales(n[3] / m_sesion.Cotizacion);
        CodigoConsulta = accion;
        Encontrado = false;
        Ventanas::AbroDialogo(this, u"FRMImputacionCarga"_s);
        CodigoConsulta.clear();
        if (Encontrado) {
            for (int c = 0; c <= SesionRecibo::ILado; ++c)
                m(fila, c) = t[std::size_t(c)];
            m(fila, SesionRecibo::IConcepto) = t[5];
            m(fila, SesionRecibo::IImporteML) =
                RutinasGenerales::FormateoPatron(n[0], DatosGenerales.FormatoImportes);
            m(fila, SesionRecibo::IImporteME) =
                RutinasGenerales::FormateoPatron(n[1], DatosGenerales.FormatoImportes2);
            grilla.Refresco();
            if (nueva && fila < SesionRecibo::kUltimaFila)
                grilla.setFilaActual(fila + 1);
        }
    } else if (accion == QLatin1String("E")) {
        RutinasSarvel::EliminoRenglonesGrilla(grilla, m, nullptr, u"N"_s);
    } else if (accion == QLatin1String("C")) {
        if (Dialogos::MsgBox(u"Está seguro que desea eliminar TODO el asiento."_s,
                             Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            m.Redimensiono(SesionRecibo::kFilas, 8);
    }
    // This grid has footers, so they are renewed along with the rows before the receipt's totals.
    refrescoGrillas();
    LabelsTotales();
    RutinasGenerales::DoyFoco(grilla.Vista());
}

// Carries out an option on the means of payment; "I" adds credit invoices chosen in a list. The
// value travels in a MedioIntercambio, which IntercambioMedio writes to and reads from the shared
// parameters, so the slot numbers do not appear here.
void FRMRecibos::ProcesarMediosCobro(const QString &accion)
{
    const QString titulo = windowTitle();
    GrillaArreglo &grilla = *m_grillas[kGrillaMedios];
    ArregloLineas &v = m_sesion.MatrizValores;
    using S = SesionRecibo;
    if (accion == QLatin1String("N") || accion == QLatin1String("M")) {
        const bool nueva = accion == QLatin1String("N");
        const int fila = nueva ? S::PrimeraLibre(v) : grilla.FilaActual();
        if (fila < 0 || fila > S::kUltimaFila)
            return;
        // A new value after the first is offered the previous one's code, currency, bank,
        // clearing and dates.
        const int origen = nueva && fila > 0 ? fila - 1 : fila;
        const QString emision = m_sesion.Emision.toString(u"dd/MM/yyyy"_s);
        MedioIntercambio m;
        m.codigo = v(origen, S::VCodigo);
        // What identifies a single value, and its amounts, is passed just for a change, so a new
        // one does not begin with the number or amount of the last.
        if (!nueva) {
            m.numero = v(fila, S::VNumero);
            m.talon = v(fila, S::VTalon);
            m.firmante = v(fila, S::VFirmante);
            m.cuitFirmante = v(fila, S::VCuitFirmante);
            m.autorizacion = v(fila, S::VAutorizacion);
            m.tarjeta = v(fila, S::VTarjeta);
            m.importeML = RutinasGenerales::ConviertoNumero(v(fila, S::VImporteML));
            m.importeME = RutinasGenerales::ConviertoNumero(v(fila, S::VImporteME));
        }
        m.vencimiento = v(origen, S::VVencimiento);
        m.moneda = v(origen, S::VMoneda);
        m.banco = v(origen, S::VBanco);
        m.emision = v(origen, S::VEmision);
        m.clearing = RutinasGenerales::ConviertoNumero(v(origen, S::VClearing));
        // Fills what the previous row did not give: both dates from the receipt's issue date,
        // local currency and one day of clearing. A previous clearing of 0 is offered as 1 too.
        if (nueva) {
            if (m.vencimiento.trimmed().isEmpty())
                m.vencimiento = emision;
            if (m.moneda.trimmed().isEmpty())
                m.moneda = u"L"_s;
            if (m.emision.trimmed().isEmpty())
                m.emision = emision;
            if (m.clearing == 0)
                m.clearing = 1;
        }
        // The account the receipt posts to: the customer's own, or the one he is carried under.
        m.parte = m_sesion.ClienteCuenta;
        m.lado = u"C"_s;
        m.sucursal = m_sesion.SucursalRecibo;
        m.claseComprobante = m_sesion.CodigoRecibo.tipo;
        m.saldo = qAbs(m_sesion.SaldoRecibo);
        m.cotizacion = m_sesion.Cotizacion;
        m.base = m_sesion.Emision;
        IntercambioMedio::Escribo(m);
        CodigoConsulta = accion;
        Encontrado = false;
        const bool aceptado = Ventanas::AbroDialogo(this, u"FRMOPCarga2"_s);
        CodigoConsulta.clear();
        // Both are required here: the dialog must close as accepted and also have reported a
        // result.
        if (aceptado && Encontrado) {
            const MedioIntercambio r = IntercambioMedio::Leo();
            // A value without a branch takes the receipt's. It is settled before the duplicate
            // check because the branch is part of the key: the same code and number may exist
            // under two branches.
            const QString sucursal = r.sucursal.isEmpty() ? m_sesion.SucursalRecibo : r.sucursal;
            if (nueva && m_sesion.FilaValor(r.codigo, r.numero, sucursal) >= 0) {
                Dialogos::MsgBox(u"El valor "_s + r.codigo + u" "_s +
                                     RutinasDorsel::FormateoNumeroCorto(sucursal + r.numero,
                                                                        DatosGenerales.PAIS) +
                                     u" ya se encuentra cargado."_s,
                                 Dialogos::Icono::Informacion, titulo);
            } else {
                v(fila, S::VCodigo) = r.codigo;
                v(fila, S::VNumero) = r.numero;
                v(fila, S::VTalon) = r.talon;
                v(fila, S::VVencimiento) = r.vencimiento;
                v(fila, S::VMoneda) = r.moneda;
                v(fila, S::VBanco) = r.banco;
                v(fila, S::VNombre) = r.nombreBanco;
                v(fila, S::VTipo) = r.tipo;
                v(fila, S::VProcedencia) = r.procedencia;
                v(fila, S::VFamilia) = r.familia;
                v(fila, S::VFirmante) = r.firmante;
                v(fila, S::VCuitFirmante) = r.cuitFirmante;
                v(fila, S::VEmision) = r.emision;
                v(fila, S::VFactura) = r.factura;
                v(fila, S::VSucursal) = sucursal;
                v(fila, S::VAutorizacion) = r.autorizacion;
                v(fila, S::VTarjeta) = r.tarjeta;
                // Stored rounded and with two digits at least: 1 becomes "01" and 48 stays "48".
                v(fila, S::VClearing) = QString::number(qRound(r.clearing)).rightJustified(2, u'0');
                v(fila, S::VImporteML) =
                    RutinasGenerales::FormateoPatron(r.importeML, DatosGenerales.FormatoImportes);
                v(fila, S::VImporteME) =
                    RutinasGenerales::FormateoPatron(r.importeME, DatosGenerales.FormatoImportes2);
                grilla.Refresco();
                if (nueva && fila < S::kUltimaFila)
                    grilla.setFilaActual(fila + 1);
            }
        }
    } else if (accion == QLatin1String("I")) {
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosTexto[0] = m_sesion.ClienteCuenta;
        RutinasGenerales::ParametrosTexto[1] = m_sesion.FacturaRecibo;
        CodigoConsulta.clear();
        Encontrado = false;
        Ventanas::AbroDialogo(this, u"FRMConsultaFC"_s);
        // The chosen invoices come back in the same global that other dialogs use, so it is
        // emptied as it is read. They are added just when the dialog reported a choice.
        const QString elegidas = std::exchange(CodigoConsulta, QString());
        if (Encontrado) {
            Sistema::RelojDeArena reloj;
            m_sesion.AgregoFacturasCredito(elegidas, titulo);
        }
    } else if (accion == QLatin1String("E")) {
        RutinasSarvel::EliminoRenglonesGrilla(grilla, v, nullptr, u"N"_s);
    } else if (accion == QLatin1String("C")) {
        if (Dialogos::MsgBox(u"Está seguro que desea eliminar TODOS los Medios de Pagos"_s,
                             Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            v.Redimensiono(S::kFilas, 20);
    }
    refrescoGrillas();
    LabelsTotales();
    // With this setting the card commission is worked out again after whatever was done to the
    // grid, deletions included, as it depends on the values loaded.
    if (DatosGenerales.NMOD == QLatin1String("PEMU"))
        m_sesion.CalculoComisionTarjeta();
    RutinasGenerales::DoyFoco(grilla.Vista());
}

// Carries out an option on the retentions' grid. It differs from the others in three ways: a row
// is taken as free by its type column, the limit is the matrix's own number of rows, and emptying
// it goes through PreparoGrillaRetenciones, as LimpiaCampos does.
void FRMRecibos::ProcesarRetenciones(const QString &accion)
{
    const QString titulo = windowTitle();
    GrillaArreglo &grilla = *m_grillas[kGrillaRetenciones];
    ArregloLineas &r = m_sesion.MatrizRetenciones;
    using S = SesionRecibo;
    if (accion == QLatin1String("N") || accion == QLatin1String("M")) {
        const bool nueva = accion == QLatin1String("N");
        const int fila = nueva ? S::PrimeraLibre(r, S::RTipo) : grilla.FilaActual();
        if (fila < 0 || fila >= r.Filas())
            return;
        RutinasGenerales::LimpioParametros();
        auto &t = RutinasGenerales::ParametrosTexto;
        auto &n = RutinasGenerales::ParametrosNumero;
        t[0] = r(fila, S::RTipo);
        t[1] = r(fila, S::RJurisdiccion);
        // A blank name marks a row not loaded yet. If row 0 holds type "G" and a jurisdiction, row
        // 1 opens with the same two values.
        if (r(fila, S::RNombre).trimmed().isEmpty()) {
            // The first retention is proposed as income tax, every later one as the one before.
            t[0] = fila > 0 ? r(fila - 1, S::RTipo) : u"G"_s;
            t[1] = fila > 0 ? r(fila - 1, S::RJurisdiccion) : QString();
        }
        t[2] = r(fila, S::RCertificado);
        // Slot 3 carries the company session's province in and is read back as the retention's
        // name; slot 4 comes back with the name of the jurisdiction.
        t[3] = m_sesion.Provincia;
        t[5] = r(fila, S::RRegimen);
        n[0] = RutinasGenerales::ConviertoNumero(r(fila, S::RImporteML));
        n[1] = RutinasGenerales::ConviertoNumero(r(fila, S::RImporteME));
        n[2] = m_sesion.Cotizacion;
        Encontrado = false;
        Ventanas::AbroDialogo(this, u"FRMRetencionesCarga"_s);
        if (Encontrado) {
            // Type, jurisdiction and certificate together must not repeat. Unlike the other grids
            // this is checked for changes too, so the row's own index goes along to tell it from
            // the rest.
            if (m_sesion.FilaRetencion(t[0], t[1], t[2], fila) >= 0) {
                Dialogos::MsgBox(u"La Retención ya se encuentra cargada."_s,
                                 Dialogos::Icono::Informacion, titulo);
            } else {
                r(fila, S::RTipo) = t[0];
                r(fila, S::RJurisdiccion) = t[1];
                r(fila, S::RCertificado) = t[2];
                r(fila, S::RNombre) = t[3];
                r(fila, S::RJurisdiccionNombre) = t[4];
                r(fila, S::RRegimen) = t[5];
                // Stored as plain numbers; the formats armoGrillas gave the two columns shape them
                // on screen.
                r(fila, S::RImporteML) = RutinasGenerales::TextoNumero(n[0]);
                r(fila, S::RImporteME) = RutinasGenerales::TextoNumero(n[1]);
                grilla.Refresco();
                if (nueva && fila + 1 < r.Filas())
                    grilla.setFilaActual(fila + 1);
            }
        }
    } else if (accion == QLatin1String("E")) {
        RutinasSarvel::EliminoRenglonesGrilla(grilla, r, nullptr, u"N"_s);
    } else if (accion == QLatin1String("C")) {
        // Uses the same setup as a cleared form, so the grid is left as it is at the start of a
        // receipt.
        if (Dialogos::MsgBox(u"Está seguro que desea eliminar TODAS las Retenciones"_s,
                             Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            RutinasDorsel::PreparoGrillaRetenciones(r, grilla);
    }
    refrescoGrillas();
    LabelsTotales();
    RutinasGenerales::DoyFoco(grilla.Vista());
}
