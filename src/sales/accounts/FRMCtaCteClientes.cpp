/*
 * Lists the customers' ledger and runs the entry form through which its movements are entered,
 * changed, deleted, annulled, reapplied and renumbered. Two panels share one stacked layout, the
 * list and the entry, and the visible one decides what closing the window means. The form's
 * widgets show two working copies, m_cabecera for the header and m_sesion.importes for the
 * amounts: handlers read the widgets into them, let the session compute or check, then write them
 * back. Requests on the list pass through Procesar. Accept and Cancel pass through m_aceptacion,
 * which can hold a voucher already numbered until it is posted.
 */
#include "FRMCtaCteClientes.h"

#include "Auditoria.h"
#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "BusquedaFiscal.h"
#include "CamposDeSiempre.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ConsultasTablas.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EliminacionCtaCte.h"
#include "EntradaCuenta.h"
#include "FRMCAI.h"
#include "FRMComentario.h"
#include "FRMConsVarias.h"
#include "FRMConsultaClientes.h"
#include "FRMDatos99.h"
#include "FRMLeyenda.h"
#include "FRMMuestraNumero.h"
#include "FRMNumera.h"
#include "GrillaArreglo.h"
#include "ImpresionCtaCte.h"
#include "ImpresoraFiscal.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "ProcesoFiscal.h"
#include "RangoCodigos.h"
#include "RegistroListado.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselColumnas.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselTasas.h"
#include "RutinasDorselTextos.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasPemrinConsultas.h"
#include "RutinasSarvelCuentas.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;
using namespace CtaCteClientes;
using SesionFacturacion::EsUno;

// Captions carry accented letters as UTF-8 bytes in the source, so they are decoded here. Read as
// Latin-1, the "ó" of "Razón" would show as two characters.
QString Ucta(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Appends the columns in list order, which is also their order on screen. An empty title falls
// back to the field name, so a column is not left without a caption.
void columnas(BrowseGrid &g, std::initializer_list<std::pair<const char *, const char *>> cols)
{
    for (const auto &[campo, titulo] : cols) {
        ColumnaGrilla c;
        c.DataField = QString::fromLatin1(campo);
        c.Caption = *titulo != '\0' ? Ucta(titulo) : c.DataField;
        g.AgregoColumna(c);
    }
}

// Builds both voucher grids from one description. conCliente adds the customer columns, needed
// where the list mixes customers and left out in the grid that follows one ledger row. comp
// selects that second grid, which also gets the business area and has the reference in another
// place. Columns are appended as the calls run, so moving a call moves its columns.
void columnasComprobante(BrowseGrid &g, bool conCliente, bool comp)
{
    if (conCliente)
        columnas(g, {{"CLIENTE", "Cliente"}, {"RAZSOCIAL", "Razón Social"}});
    columnas(g, {{"NROINTERNO", "Número Interno"},
                 {"CODIGO", "Código"},
                 {"LETRA", "Letra"},
                 {"NROREAL", "Número Real"},
                 {"CONDCOMPRA", "Cond. Venta"},
                 {"MONEDAIMP", "M.Impresión"},
                 {"MONEDAORIG", "M.Orígen"},
                 {"FECEMISION", "Emisión"},
                 {"FECVENC", "Vencimiento"},
                 {"FECENTREGA", "Entrega"},
                 {"FECLIQCOM", "Liquidación"},
                 {"VENDEDOR", "Vendedor"},
                 {"IMPUTACION", "Imputación"},
                 {"CCOSTOS", comp ? "Centro Costos" : "Centro de Costos"}});
    if (comp)
        columnas(g, {{"ANEGOCIO", "Area Negocio"}});
    // Captioned as the supplier's voucher list captions them (so that the amounts take the
    // money formats).
    ListaCuentaCorriente::ColumnasImporte(g, {"TOTAL", "GRAVT1", "NOGRAVT1", "IVAT1", "IVANOIT1",
                                              "COMISION", "PERCIB", "PERCIVA", "IMPINT", "RECFIN",
                                              "BONIFIC", "DESCART"});
    columnas(g, {{"COTIZACION", "Cotización"},
                 {"CUIT", "C.U.I.T."},
                 {"INGBRT", "Ingresos Brutos"},
                 {"OPERACION", "T.O."},
                 {"FECALTA", "Alta"},
                 {"USUARIO", "Usuario"},
                 {"HASTAFAC", "Hasta Factura"},
                 {"NROREALCLI", "Cliente Real"},
                 {"PEDIDO", "Pedido"},
                 {"REMITO", "Remito"}});
    if (comp)
        columnas(g, {{"REFERENCIA", "Referencia"}});
    columnas(g, {{"CUOTA", "Cuota"},
                 {"FACTURA", "Factura"},
                 {"FECANULACION", "Anulación"},
                 {"CONCEPTO", "Concepto"},
                 {"FECMOD", "Fecha Modificación"},
                 {"USRMOD", "Usuario Modificación"},
                 {"FISCAL", "Fiscal"},
                 {"CAI", "C.A.I./C.A.E."},
                 {"VTOCAI", "Vto. C.A.I./C.A.E."}});
    // Exactly one of the two tests on comp adds the reference: after the delivery note when comp
    // is set, here after the authorisation's expiry when it is not. Dropping either test would
    // give one grid the column twice.
    if (!comp)
        columnas(g, {{"REFERENCIA", "Referencia"}});
    columnas(g, {{"COMENTARIO", "Comentario"}});
}

// The amount boxes' captions as designed.
const char *const kTitulosImporte[kCamposImporte] = {"Neto &Gravado",
                                                     "Neto &No Gravado",
                                                     "&IVA",
                                                     "&IVA No Inscripto",
                                                     "&Impuestos Internos",
                                                     "&Percepción IVA",
                                                     "&Percepción IIBB ....",
                                                     "TOTAL",
                                                     "Recargo &Financiero",
                                                     "D&escuento Artículo",
                                                     "&Bonificación",
                                                     "C&omisión",
                                                     "P.ABL / Ley 23680",
                                                     "P.ABL / Ley 23680",
                                                     "P.ABL / Ley 23680",
                                                     "P.ABL / Ley 23680"};

// Gives the control name of an amount box, for example "TXTML(7)" for the local total. aplico,
// cargoModificacion and eventFilter write such names out as literals and test the prefix "TXTME(",
// so the format cannot change here alone.
QString nombreImporte(Moneda m, int i)
{
    return QStringLiteral("%1(%2)")
        .arg(m == Moneda::Local ? QLatin1String("TXTML") : QLatin1String("TXTME"))
        .arg(i);
}

// Pads with zeros on the left: "12" with a length of 4 gives "0012". Blank text stays blank, so an
// empty box does not turn into number zero, and text longer than the length comes back whole,
// since the padding does not cut.
QString relleno(const QString &texto, int largo)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? t : t.rightJustified(largo, QLatin1Char('0'));
}

// The fiscal printer as the header's checks reach it, where the caller gave no other: the
// copies of the code's format, the first model group, the printer opened ("S") on the arrays
// the header prepared, and its port closed ("P").
SesionFacturacion::Servicios serviciosFiscales(SesionFacturacion::Servicios s,
                                               RegistroListado &salida,
                                               SesionCtaCteClientes &sesion)
{
    // Services the caller supplied are kept; just the empty ones are filled in. The lambdas hold
    // references to salida and sesion, so both must live as long as the returned services. The
    // constructor passes its own members, and at that point the references are merely stored, not
    // used.
    if (!s.controloCopias)
        s.controloCopias = [&salida](const QString &tipo, const QString &formato,
                                     const QString &letra) {
            return FISCAL::ControloCopiasFiscal(tipo, formato, letra, salida);
        };
    if (!s.impresoraPrimerGrupo)
        s.impresoraPrimerGrupo = [] {
            return ImpresoraFiscalTerminal && ImpresoraFiscalHojaSuelta;
        };
    if (!s.abroImpresoraFiscal)
        s.abroImpresoraFiscal = [&salida, &sesion](QString &tipoFiscal) {
            SesionFacturacion::BuffersFiscales &b = sesion.fiscal;
            bool resultado = false;
            // Two answers must both be good: the value the call returns and the result it leaves
            // in the flag. The fiscal voucher type is copied out of salida just after such an
            // opening; on a failure tipoFiscal keeps what the caller had in it.
            if (!FISCAL::ProcesoImpresoraFiscal(QStringLiteral("S"), b.NumerosImpresion,
                                                b.NumerosItemImpresion, b.TextosImpresion,
                                                b.DatosFiscales, resultado, salida) ||
                !resultado)
                return false;
            tipoFiscal = salida.ComprobanteFiscal;
            return true;
        };
    if (!s.cierroImpresoraFiscal)
        s.cierroImpresoraFiscal = [&salida] {
            // With the handle at -1 there is no port to close, so the service can be called even
            // when the printer was not opened.
            if (salida.ManejadorFiscal == -1)
                return;
            QList<double> totales, valores;
            QStringList textos, datos;
            bool resultado = false;
            FISCAL::ProcesoImpresoraFiscal(QStringLiteral("P"), totales, valores, textos, datos,
                                           resultado, salida);
        };
    return s;
}

// The suggested-numbering dialog over the voucher of the panel, in its mode.
std::optional<DialogosAceptacion::NumeroElegido>
pidoNumeroCtaCte(QWidget *padre, const SesionCtaCteClientes &s, const Cabecera &c, int modo)
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    // The dialog is fed through global slots that other dialogs use too. They are cleared first,
    // so that no value of an earlier dialog reaches this one, and again at the end, once the
    // answer has been copied. Text slot 4 goes in as the "S" or "N" of the invoice grouping and is
    // read back as the number.
    RutinasGenerales::LimpioParametros();
    ParametrosTexto[1] = s.codigo.tipo;
    ParametrosTexto[2] = s.LetraComprobante;
    ParametrosTexto[3] = c.nroRealS;
    ParametrosTexto[4] =
        s.codigo.grupoFacturas == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    ParametrosEntero[0] = s.codigo.numerador;
    ParametrosEntero[1] = modo;
    NumeracionSugerida::Eleccion eleccion;
    {
        FRMNumera numera(padre);
        // The acceptance takes the number with the pending row that holds it.
        numera.SoloEligo();
        if (numera.exec() == QDialog::Accepted)
            eleccion = numera.Elegido();
    }
    const QString numero = ParametrosTexto[4].trimmed();
    // The branch is padded to four digits and the number to eight, then both are joined: branch
    // "3" and number "125" give "000300000125". The copy must be made before the slots are cleared
    // below.
    DialogosAceptacion::NumeroElegido elegido{
        ParametrosTexto[3].trimmed().rightJustified(4, QLatin1Char('0')) +
            numero.rightJustified(8, QLatin1Char('0')),
        ParametrosTexto[5].trimmed(), eleccion};
    RutinasGenerales::LimpioParametros();
    if (numero.isEmpty())
        return std::nullopt;
    return elegido;
}

// The concept dialog over the voucher of the panel, when it is to be asked; false when the user
// cancelled it.
bool pidoLeyendaCtaCte(QWidget *padre, SesionCtaCteClientes &s)
{
    // The title goes in text slot 0, the mode in slot 100 and the proposed lines from slot 1 on;
    // the edited lines come back in the same slots from 1. Both loops stop at kParametros, so a
    // long concept cannot run past the array. When the session has nothing to ask, the function
    // returns true and acceptance goes on.
    const CtaCteClientes::PedidoLeyenda pedido = CtaCteClientes::LeyendaAPedir(s);
    if (!pedido.abre)
        return true;
    auto &p = RutinasGenerales::ParametrosTexto;
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosEntero[0] = pedido.lineas;
    p[0] = pedido.titulo;
    p[100] = pedido.modo;
    for (int i = 0; i < pedido.propuestas.size() && i + 1 < RutinasGenerales::kParametros; ++i)
        p[std::size_t(i + 1)] = pedido.propuestas[i];
    // Lowered before the dialog opens, so that a true left by an earlier search is not read as the
    // user's acceptance.
    Encontrado = false;
    int lineas = 0;
    {
        FRMLeyenda leyenda(padre);
        leyenda.exec();
        lineas = leyenda.Lineas();
    }
    // The answer is saved before the slots are cleared and written back afterwards, so the global
    // still tells what the user chose when the function returns. The session takes the lines just
    // on acceptance; a cancelled dialog leaves its concept as it was.
    const bool aceptada = Encontrado;
    if (aceptada) {
        QStringList devueltas;
        for (int i = 1; i <= lineas && i < RutinasGenerales::kParametros; ++i)
            devueltas << p[std::size_t(i)];
        CtaCteClientes::TomoLeyenda(s, devueltas);
    }
    RutinasGenerales::LimpioParametros();
    Encontrado = aceptada;
    return aceptada;
}

// The printing authorisation code and its expiry asked, with the expiry proposed.
void pidoCaiCtaCte(QWidget *padre, SesionCtaCteClientes &s, const Cabecera &c,
                   const QDate &vencimiento)
{
    using RutinasGenerales::ParametrosNumero;
    using RutinasGenerales::ParametrosTexto;
    // The slots have no date type, so the expiry travels as a number: FRMCAI::Serial packs it and
    // FRMCAI::DeSerial unpacks it. No acceptance is tested here; what the slots hold when the
    // dialog closes becomes the session's code and expiry, which is why the current values are
    // loaded first.
    RutinasGenerales::LimpioParametros();
    ParametrosTexto[1] = QStringLiteral("C");
    ParametrosTexto[2] = s.codigo.tipo;
    ParametrosTexto[3] = s.LetraComprobante;
    ParametrosTexto[4] = c.fiscal;
    ParametrosTexto[5] = s.CaiLeido;
    ParametrosNumero[1] = FRMCAI::Serial(vencimiento);
    {
        FRMCAI dialogo(padre);
        dialogo.exec();
    }
    s.CaiLeido = ParametrosTexto[5].trimmed();
    s.VencimientoCaiLeido = FRMCAI::DeSerial(ParametrosNumero[1]);
    RutinasGenerales::LimpioParametros();
}

// The comment's first four lines, as the comment dialog leaves them for the fiscal issue.
std::array<QString, 4> pidoComentarioCtaCte(QWidget *padre)
{
    // The comment lives in a global array, so it is emptied first; otherwise the lines of the
    // previous voucher would print on this one. The four lines are returned as copies and do not
    // follow later changes to the array.
    RutinasDorsel::LimpioComentario();
    {
        FRMComentario comentario(padre);
        comentario.exec();
    }
    return {TextoComentario[0], TextoComentario[1], TextoComentario[2], TextoComentario[3]};
}

// The number display is handed the kind, the letter and the number, and whether it waits for a
// button (1) or shows the electronic wait (the second integer).
void preparoNumeroCtaCte(const SesionCtaCteClientes &s, const Cabecera &c, bool espera)
{
    // The two integers exclude each other. With espera they are 1 and 0, a display that waits for
    // a button; without it they are 0 and 1 in an electronic branch, and 0 and 0 in any other.
    RutinasGenerales::ParametrosTexto[0] = s.codigo.tipo;
    RutinasGenerales::ParametrosTexto[1] = s.LetraComprobante;
    RutinasGenerales::ParametrosTexto[2] = c.numeroS + c.numero;
    RutinasGenerales::ParametrosEntero[0] = espera ? 1 : 0;
    RutinasGenerales::ParametrosEntero[1] = !espera && s.SucursalElectronica ? 1 : 0;
}

} // namespace

// The acceptance knows no windows: it receives one set of callbacks that ask or show something and
// another that prints or reaches the fiscal printer. The body then depends on order. Lists and
// entry create the controls, the shared preparation gives them their plain look, and after that
// come the bold labels, the combos and the local variants, which find those controls by name.
// Unposted vouchers are resumed at the end, when the window is complete.
FRMCtaCteClientes::FRMCtaCteClientes(QWidget *padre, SesionFacturacion::Servicios servicios)
    : QWidget(padre), m_sesion(serviciosFiscales(std::move(servicios), m_salida, m_sesion)),
      m_aceptacion(
          m_sesion,
          {[this](SesionCtaCteClientes &) { PideDatos99(); },
           [this](SesionCtaCteClientes &s, const Cabecera &) { return pidoLeyendaCtaCte(this, s); },
           [this] { return pidoComentarioCtaCte(this); },
           [this](const SesionCtaCteClientes &s, const Cabecera &c, int modo) {
               return pidoNumeroCtaCte(this, s, c, modo);
           },
           [this](const Cabecera &c) {
               preparoNumeroCtaCte(m_sesion, c, true);
               {
                   FRMMuestraNumero muestra(this);
                   muestra.Muestro();
               }
               // The number window leaves its answer in the global CodigoConsulta. Just "Aceptar"
               // counts as a yes; closing the window with any other value there is a no.
               return CodigoConsulta == QLatin1String("Aceptar");
           },
           [this](SesionCtaCteClientes &s, const Cabecera &c, const QDate &vencimiento) {
               pidoCaiCtaCte(this, s, c, vencimiento);
           },
           [this](const SesionCtaCteClientes &s, const Cabecera &c) {
               preparoNumeroCtaCte(s, c, false);
               // Kept in a member and not in a local, unlike the window that asks for
               // confirmation, because it has to stay open after this callback returns, while the
               // acceptance goes on working. The callback that follows destroys it.
               m_muestraNumero = std::make_unique<FRMMuestraNumero>(this);
               m_muestraNumero->Muestro();
           },
           [this] { m_muestraNumero.reset(); }},
          {[](SesionCtaCteClientes &s, Cabecera &c) { CtaCteClientes::Impresion(s, c); },
           [this](SesionCtaCteClientes &s, Cabecera &c, const std::array<QString, 4> &comentario) {
               return CtaCteClientes::ListadoFiscal(s, c, m_salida.ComprobanteFiscal, comentario,
                                                    m_sesion.fiscal,
                                                    SesionFacturacion::DriverFiscal(m_salida));
           },
           [this](SesionCtaCteClientes &, Cabecera &c) {
               return CtaCteClientes::AnuloFiscal(c, m_sesion.fiscal,
                                                  SesionFacturacion::DriverFiscal(m_salida));
           },
           CtaCteClientes::SinCopias}),
      m_tabla(new BrowseGrid), m_unicos(new BrowseGrid), m_comp(new BrowseGrid),
      m_consulta(new BrowseGrid(this)), m_tasasML(new GrillaArreglo), m_tasasME(new GrillaArreglo),
      m_retenciones(new GrillaArreglo), m_nombreCliente(new QLabel), m_letra(new QLabel),
      m_numero(new QLabel), m_aplicacion(new QLabel),
      m_esquema(new QLabel(QStringLiteral("Esquema Casa Central - Sucursal"))),
      m_aceptar2(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar2(new QPushButton(QStringLiteral("&Cancelar")))
{
    // These object names are part of the window's logic. Control finds a widget by them when the
    // field tables do not know it, the session's enabling map uses names such as "TabDatos", and
    // armoEntrada takes the rate grids' field names from the grids themselves, so they must be set
    // before it runs.
    setObjectName(QStringLiteral("FRMCtaCteClientes"));
    setWindowTitle(kTitulo);
    m_tabs->setObjectName(QStringLiteral("TabDatos"));
    m_tasasML->setObjectName(QStringLiteral("TDBTasasML"));
    m_tasasME->setObjectName(QStringLiteral("TDBTasasME"));
    m_retenciones->setObjectName(QStringLiteral("TDBRetenciones"));
    m_nombreCliente->setObjectName(QStringLiteral("LBLNombreCliente"));
    m_letra->setObjectName(QStringLiteral("LBLLetra"));
    m_numero->setObjectName(QStringLiteral("LBLNumero"));
    m_aplicacion->setObjectName(QStringLiteral("LBLAplicacion"));
    m_esquema->setObjectName(QStringLiteral("LBLEsquema"));

    // The quick lookup below needs the customer box, which armoEntrada creates, and the stacking
    // needs both panels filled in. Hence lists, entry, lookup and stacking, in that order.
    armoListas();
    armoEntrada();
    m_consultaRapida = &RutinasGrilla::PreparoConsultaRapida(*this, *m_consulta, m_estadoConsulta,
                                                             *control<QLineEdit>("TXTCliente"));
    EntradaCuenta::Apilo(*this, *m_panelLista, *m_panelEntrada);

    RutinasGenerales::InicializoFormulario(this);
    // Bold once the preparation has given every control the program's plain face.
    QList<QLabel *> resaltados = {m_numero, m_aplicacion, m_letra};
    for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
        resaltados << m_datos->Etiqueta(nombreImporte(m, kTotal));
    for (QLabel *rotulo : resaltados) {
        QFont negrita = rotulo->font();
        negrita.setBold(true);
        rotulo->setFont(negrita);
    }
    m_sesion.LeoOpciones();
    cargoCombos();
    variantes();
    // Restoring the remembered choice signals a change just when the box really changes state. If
    // the stored choice equals the initial state no signal comes, so muestroLista is called by
    // hand right after. No list has been read yet, so nothing is queried here.
    control<QCheckBox>("CHKComprobantes")
        ->setChecked(RutinasGenerales::LeoOpcionUsuario(QStringLiteral("Movimientos Clientes"),
                                                        QStringLiteral("Ver Comprobantes")));
    muestroLista(control<QCheckBox>("CHKComprobantes")->isChecked());
    muestroEntrada(false);
    // The voucher of the row read by the menu, deleted or annulled from its ledger row.
    Elimina = [this](const QString &modo) {
        // The row is rebuilt from the ledger record in the session and not from the grid, so
        // Procesar must have read the movement first. Just the key and the applied voucher are
        // filled in. The visible list is refreshed when something was really removed and a list
        // had been read.
        const ClsCtacli &l = m_sesion.cuenta;
        FilaLista fila;
        fila.cliente = l.CLIENTE();
        fila.cabeza = l.Cabeza();
        fila.codCabeza = l.CODCABEZA();
        fila.aplicado = l.APLICADO();
        fila.codAplicado = l.CODAPLICAD();
        if (CtaCteClientes::Elimina(m_sesion, fila, modo) && m_listaCargada)
            RutinasGrilla::RefrescoGrilla(estadoVisible());
    };
    // What a crash of this workstation left numbered and not posted is taken up first.
    CtaCteClientes::ServiciosAceptacion reanudacion;
    // The resumption gets its own services with printing alone, so it has none of the window's
    // dialogs. It is called on the class and does not touch m_aceptacion, whose state belongs to
    // the voucher on the panel.
    reanudacion.Impresion = [](SesionCtaCteClientes &s, Cabecera &c) {
        CtaCteClientes::Impresion(s, c);
    };
    CtaCteClientes::AceptacionCtaCte::ReanudoPendientes(reanudacion);
    resize(1000, 640);
}

// Defaulted here and not in the class, since std::unique_ptr needs the complete type of what it
// deletes, such as FRMMuestraNumero, and the includes above supply it.
FRMCtaCteClientes::~FRMCtaCteClientes() = default;

// Builds the list panel from a field table for the range and three grids. The ledger and the
// voucher list get their columns, country changes, menus and keys; the third grid just follows the
// ledger's current row. Nothing is read from the database until "&Aceptar" calls ArmoLista.
void FRMCtaCteClientes::armoListas()
{
    std::vector<Campos::Campo> campos = {
        Campos::TextoSiempre("TXTDHCliente(0)", "&Desde", 15),
        Campos::TextoSiempre("TXTDHCliente(1)", "&Hasta", 15, true),
        Campos::Siempre("TXTDesde", "&Desde", Tipo::Fecha),
        Campos::Siempre("TXTHasta", "&Hasta", Tipo::Fecha),
        Campos::Siempre("CHKComprobantes", "&Ver Comprobantes", Tipo::Casilla),
        Campos::Siempre("CMDContinuar", "&Aceptar", Tipo::Boton),
        Campos::Siempre("CMDCancelar", "&Cancelar", Tipo::Boton),
    };
    // These are positions in the vector above: 3 is the end date and 6 the cancel button, each set
    // beside the field before it. A field inserted earlier in the list moves both positions.
    campos[3].alLado = true;
    campos[6].alLado = true;
    m_lista = std::make_unique<Campos::Tabla>(m_panelLista, std::move(campos));
    for (const char *f : {"TXTDesde", "TXTHasta"}) {
        m_lista->Etiqueta(QString::fromLatin1(f))
            ->setToolTip(QStringLiteral("Haga Click Derecho para cambiar el orden del rango de "
                                        "fechas"));
        // A QLabel has no click signal, so the right click that chooses the date column is caught
        // in eventFilter.
        m_lista->Etiqueta(QString::fromLatin1(f))->installEventFilter(this);
    }
    // A range wide enough to leave dates out of the question: until the user narrows it, whatever
    // falls between 1990 and 2050 is listed.
    control<EditFecha>("TXTDesde")->setValor(QDate(1990, 1, 1));
    control<EditFecha>("TXTHasta")->setValor(QDate(2050, 12, 31));

    columnas(*m_tabla, {{"CLIENTE", "Cliente"},
                        {"RAZSOCIAL", "Razón Social"},
                        {"CABEZA", "Cabeza"},
                        {"CODCABEZA", "Cod. Cab."},
                        {"APLICADO", "Aplicado"},
                        {"CODAPLICAD", "Cod. Apl."},
                        {"LETRA", "Letra"},
                        {"NROREAL", "Número Real"},
                        {"CONDCOMPRA", "Cond. Venta"},
                        {"MONEDAORIG", "M.Orígen"},
                        {"FECEMISION", "Emisión"},
                        {"FECVENC", "Vencimiento"},
                        {"VENDEDOR", "Vendedor"},
                        {"TOTALML", "Total ML"},
                        {"SALDOML", "SALDO ML"},
                        {"TOTALME", "Total ME"},
                        {"SALDOME", "SALDO ME"},
                        {"COTIZACION", "Cotización"},
                        {"NROREALCLI", "Cliente Real"},
                        {"FECALTA", "Fecha Alta"},
                        {"USUARIO", "Usuario Alta"},
                        {"FECANULACION", "Anulación"},
                        {"FECMOD", "Fecha Modificación"},
                        {"USRMOD", "Usuario Modificación"},
                        {"REFERENCIA", "Referencia"}});
    columnasComprobante(*m_unicos, true, false);
    columnasComprobante(*m_comp, false, true);
    for (BrowseGrid *g : {m_tabla, m_unicos})
        RutinasDorsel::AdaptoColumnasGrilla(QStringLiteral("CC"), DatosGenerales.PAIS, *g);
    RutinasGrilla::BloqueoGrilla(*m_comp);
    m_grillas.Armo({.libro = QStringLiteral("CTACLI"),
                    .comprobantes = QStringLiteral("CTACLICOMP"),
                    .nombreLibro = QStringLiteral("Cta. Cte. Clientes"),
                    .nombreComprobantes = QStringLiteral("Comprobantes Clientes"),
                    .ordenLibro = OrdenLibro(),
                    .ordenComprobantes = OrdenComprobantes(false)});
    // The first action opens the menu at the pointer. The second opens the current row for
    // modification or, when there is no row, starts a new voucher, so it has something to do on an
    // empty list too.
    m_grillas.Conecto(
        *this, [this] { MenuLista(QCursor::pos()); },
        [this] { Procesar(filaActual().Vacia() ? QStringLiteral("N") : QStringLiteral("M")); });
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, [this](int f) { sigoFilaLibro(f); });
    // Over the voucher list, the concept and the comment show whole in a tip.
    RutinasGrilla::AyudaEnColumnas(*m_unicos,
                                   {QStringLiteral("CONCEPTO"), QStringLiteral("COMENTARIO")});

    connect(control<QPushButton>("CMDContinuar"), &QPushButton::clicked, this,
            [this] { ArmoLista(); });
    connect(control<QPushButton>("CMDCancelar"), &QPushButton::clicked, this, [this] { close(); });
    // Before the first "&Aceptar" the box merely swaps the grids. After it, a grid that has no
    // model yet is opened and one that has been read before is refreshed, so each list is queried
    // when first looked at and not both at once. The grids are swapped first, in step with the
    // state that estadoVisible returns.
    connect(control<QCheckBox>("CHKComprobantes"), &QCheckBox::toggled, this, [this](bool si) {
        muestroLista(si);
        // The list shown now is read with the parts of the last "&Aceptar".
        if (m_listaCargada && grillaVisible()->Modelo() == nullptr)
            RutinasGrilla::AbroGrilla(*this, estadoVisible());
        else if (m_listaCargada)
            RutinasGrilla::RefrescoGrilla(estadoVisible());
    });

    // Hidden widgets take no room, so the factors work in pairs: the ledger gets three quarters of
    // the height and its vouchers one quarter, while the voucher list, shown alone, gets all of
    // it.
    auto *grillas = new QVBoxLayout;
    grillas->addWidget(m_tabla, 3);
    grillas->addWidget(m_unicos, 3);
    grillas->addWidget(m_comp, 1);
    auto *todo = new QVBoxLayout(m_panelLista);
    todo->addLayout(m_lista->Disposicion());
    todo->addLayout(grillas, 1);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_lista, control<QPushButton>("CMDCancelar"));
    for (const char *rango : {"TXTDHCliente(0)", "TXTDHCliente(1)"}) {
        auto *caja = control<QLineEdit>(rango);
        // A code typed by levels is completed to the customers' structure when left.
        RutinasGenerales::AlDejarCampo(*caja, [caja] {
            // An empty limit is left empty and not completed, since ArmoLista tests for it to tell
            // whether a customer range was given.
            if (!caja->text().trimmed().isEmpty())
                RutinasSarvel::CompletoCodigoNiveles(*caja, QStringLiteral("C"));
        });
        AlClicDerecho(caja, [this, caja](Qt::KeyboardModifiers) {
            // Both grids are out of use while the customer lookup is open and come back into use
            // whatever the answer was, before the focus is moved.
            m_tabla->setEnabled(false);
            m_unicos->setEnabled(false);
            const bool elegido =
                FRMConsultaClientes::DesdeCampo(this, *caja, Qt::NoModifier, QString());
            m_tabla->setEnabled(true);
            m_unicos->setEnabled(true);
            // A chosen code is treated as if the user had pressed Enter on it, so the focus moves
            // on just when AlEnter allows it.
            if (elegido && AlEnter(caja) == EfectoEnter::Siguiente)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
}

// Builds the entry panel in three stages: the header fields, the tabbed data fields described as
// one vector, and then the handlers, which need the finished controls. Handlers that compute
// follow the same path: read the boxes into the session, call it, and show the result. A new field
// also needs its line in leoCabecera and muestroCabecera, or what is typed in it will not reach
// the voucher.
void FRMCtaCteClientes::armoEntrada()
{
    std::vector<Campos::Campo> cabeza = {
        Campos::TextoSiempre("TXTCliente", "C&liente", 15),
        Campos::Siempre("COMCodMov", "&Movimiento", Tipo::Combo),
        Campos::Siempre("COMSucursal", "&Sucursal", Tipo::Combo),
        Campos::Siempre("CMDContinua", "C&ontinuar", Tipo::Boton),
    };
    // Positions in the vector above: the branch and the continue button stand beside the field
    // before them.
    cabeza[2].alLado = true;
    cabeza[3].alLado = true;
    m_cabeza = std::make_unique<Campos::Tabla>(m_panelCabeza, std::move(cabeza));
    auto *numeros = new QHBoxLayout;
    for (QLabel *l : {m_nombreCliente, m_numero, m_aplicacion, m_esquema})
        numeros->addWidget(l);
    QFont grande = m_letra->font();
    grande.setPointSize(grande.pointSize() * 2);
    m_letra->setFont(grande);
    m_letra->setStyleSheet(QStringLiteral("color: red"));
    numeros->addWidget(m_letra);
    auto *cab = new QVBoxLayout(m_panelCabeza);
    cab->addLayout(m_cabeza->Disposicion());
    cab->addLayout(numeros);

    // Works on its own copy of the field and returns it with its page and frame set, so that the
    // vector below can be written as a plain list. An empty frame name leaves the field directly
    // on the page.
    const auto en = [](Campos::Campo c, const char *pestania, const char *marco = "") {
        c.pestania = Ucta(pestania);
        c.marco = Ucta(marco);
        return c;
    };
    const auto beside = [](Campos::Campo c) {
        c.alLado = true;
        return c;
    };
    const char *general = "&Datos Generales";
    // The order in which the pages are first named matters: 0 general data, 1 local currency, 2
    // foreign currency, 3 retentions, 4 export. variantes, aplico and eventFilter address the
    // pages by these numbers, so a page put in between would shift them.
    std::vector<Campos::Campo> datos = {
        en(Campos::Siempre("COMCondCompra", "C&ond.Venta", Tipo::Combo), general),
        en(Campos::Siempre("COMVendedor", "&Vendedor", Tipo::Combo), general),
        en(Campos::Siempre("OPTMonedaO", "&Origen", Tipo::Opciones), general, "Moneda"),
        en(Campos::Siempre("OPTMonedaImp", "&Impresión", Tipo::Opciones), general, "Moneda"),
        en(Campos::Siempre("TXTCotizacion", "Coti&zación", Tipo::Numero, "#####0.0000"), general,
           "Moneda"),
        beside(en(Campos::Siempre("TXTFecEmision", "&Emision", Tipo::Fecha), general, "Fechas")),
        en(Campos::Siempre("TXTFecVto", "&Vencimiento", Tipo::Fecha), general, "Fechas"),
        en(Campos::Siempre("TXTFecEntrega", "&Entrega", Tipo::Fecha), general, "Fechas"),
        en(Campos::TextoSiempre("TXTNroRealS", "Número", 4), general, "Comprobante"),
        en(Campos::TextoSiempre("TXTNroReal", "", 8, true), general, "Comprobante"),
        en(Campos::TextoSiempre("TXTHastaNumero", "&Hasta Número", 8), general, "Comprobante"),
        en(Campos::Siempre("COMFiscal", "", Tipo::Combo), general, "Comprobante"),
        en(Campos::TextoSiempre("TXTImputacion", "&Imputación", 20), general),
        en(Campos::TextoSiempre("TXTCCostos", "Centro C&ostos", 10), general),
        en(Campos::TextoSiempre("TXTANegocio", "Area de Negocio", 10), general),
        en(Campos::Siempre("COMOperacion", "&Tipo de Operación", Tipo::Combo), general),
        en(Campos::TextoSiempre("TXTRemitoS", "R&emito", 4), general),
        en(Campos::TextoSiempre("TXTRemito", "", 8, true), general),
        en(Campos::TextoSiempre("TXTPedidoS", "&Pedido", 4), general),
        en(Campos::TextoSiempre("TXTPedido", "", 8, true), general),
        en(Campos::TextoSiempre("TXTReferencia", "&Referencia", 20), general),
        en(Campos::TextoSiempre("TXTPartida", "&Partida Presupuestaria", 10), general),
        en(Campos::Siempre("TXTImporteML", "&Importe", Tipo::Moneda), general, "Moneda Local"),
        en(Campos::Siempre("TXTSaldoML", "&Saldo", Tipo::Moneda), general, "Moneda Local"),
        beside(en(Campos::Siempre("TXTImporteME", "&Importe", Tipo::Moneda), general,
                  "Moneda Extranjera")),
        en(Campos::Siempre("TXTSaldoME", "&Saldo", Tipo::Moneda), general, "Moneda Extranjera"),
    };
    for (const Moneda m : {Moneda::Local, Moneda::Extranjera}) {
        const char *pestania = m == Moneda::Local ? "Moneda &Local" : "Moneda &Extranjera";
        for (int i = 0; i < kCamposImporte; ++i) {
            // The name depends on the currency and the index, so the field is created without one
            // and named on the next line. The same sixteen boxes are made for each currency.
            Campos::Campo c = en(Campos::Siempre("", kTitulosImporte[i], Tipo::Moneda), pestania);
            c.nombre = nombreImporte(m, i);
            // Boxes 0 to 7, from the taxed net to the total, form the first block; boxes 8 to 15,
            // with the surcharge, the discounts, the commission and the local extras, form the
            // second.
            c.bloque = i < 8 ? 0 : 1;
            datos.push_back(std::move(c));
        }
        GrillaArreglo *g = m == Moneda::Local ? m_tasasML : m_tasasME;
        Campos::Campo grilla = en(Campos::Siempre("", "", Tipo::Propio), pestania);
        grilla.nombre = g->objectName();
        // The grid already exists, so the table is handed it and does not create one. The pointer
        // is captured by value because g ends with this turn of the loop, while the lambda runs
        // later, when the table is built.
        grilla.crear = [g] { return g; };
        grilla.celdas = 3;
        datos.push_back(std::move(grilla));
        Campos::Campo boton = en(Campos::Siempre("", "R&ecalcular", Tipo::Boton), pestania);
        boton.nombre = m == Moneda::Local ? QStringLiteral("CMDRecalculoML")
                                          : QStringLiteral("CMDRecalculoME");
        datos.push_back(std::move(boton));
    }
    const char *retenciones = "&Retenciones";
    datos.push_back(en(Campos::TextoSiempre("TXTOrdenPagoS", "Orden de &Pago", 4), retenciones));
    datos.push_back(en(Campos::TextoSiempre("TXTOrdenPago", "", 8, true), retenciones));
    datos.push_back(
        en(Campos::Siempre("TXTFecODP", "&Fecha de Emisión", Tipo::Fecha), retenciones));
    Campos::Campo grilla = en(Campos::Siempre("TDBRetenciones", "", Tipo::Propio), retenciones);
    grilla.crear = [this] { return m_retenciones; };
    grilla.celdas = 4;
    datos.push_back(std::move(grilla));
    const char *exportacion = "Datos de la &Exportación";
    datos.push_back(en(Campos::Siempre("COMTipoExportacion", "&Tipo de Exportación", Tipo::Combo),
                       exportacion));
    datos.push_back(
        en(Campos::Siempre("COMIncoterms", "Cláusula de &Venta", Tipo::Combo), exportacion));
    datos.push_back(
        en(Campos::TextoSiempre("TXTDespacho", "Código de Despacho o Permiso de Embarque", 20),
           exportacion));
    // The data controls exist from here on. Looking one up by name any earlier in this method
    // would find nothing.
    m_datos = std::make_unique<Campos::Tabla>(this, std::move(datos), m_tabs);
    for (const char *o : {"OPTMonedaO", "OPTMonedaImp"}) {
        auto *opciones = control<ListaOpciones>(o);
        // The order of the two options is a rule: index 0 is local and index 1 foreign.
        // leoCabecera, leoImportes and the change handler test for 1, and muestroCabecera sets it
        // for "E".
        opciones->AddItem(QStringLiteral("Local"));
        opciones->AddItem(QStringLiteral("Extranjera"));
        opciones->setListIndex(0);
    }
    // Local amounts keep the company's decimals; foreign ones two.
    for (int i = 0; i < kCamposImporte; ++i)
        control<EditNumero>(nombreImporte(Moneda::Local, i).toLatin1().constData())
            ->setFmtDecDigits(DatosGenerales.DecimalImporte);
    for (const char *local : {"TXTImporteML", "TXTSaldoML"})
        control<EditNumero>(local)->setFmtDecDigits(DatosGenerales.DecimalImporte);
    RutinasGenerales::PongoAyudaBusqueda(QStringLiteral("C"), *control<QLineEdit>("TXTCliente"));
    // Boxes 12 to 15 start hidden in both currencies. variantes shows the ones an installation
    // uses, after giving them its own captions.
    for (int i = 12; i < kCamposImporte; ++i)
        for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
            m_datos->Oculto(nombreImporte(m, i));
    // The installations that keep a text of their own on the voucher show it (variantes).
    m_datos->Oculto(QStringLiteral("TXTPartida"));

    // The rate grids and the retentions, over the session's lines.
    const std::pair<const char *, const char *> tasas[] = {
        {"0", "Tasa"},         {"1", "Alícuota"},
        {"2", "Neto Gravado"}, {"3", "Neto No Gravado"},
        {"4", "I.V.A."},       {"5", "I.V.A. No Inscripto"}};
    // A column's field is its index written as one digit, so characters can be compared. Columns
    // "0" and "1", the rate and its percentage, are locked; the four amounts from "2" on can be
    // typed over.
    for (GrillaArreglo *g : {m_tasasML, m_tasasME})
        for (const auto &[campo, titulo] : tasas) {
            ColumnaGrilla c;
            c.DataField = QString::fromLatin1(campo);
            c.Caption = Ucta(titulo);
            if (g == m_tasasME && *campo == '1')
                c.Caption = QStringLiteral("Alicuota");
            c.Locked = *campo < '2';
            // The amounts in the money format of their currency.
            c.NumberFormat = *campo == '0'    ? QString()
                             : *campo == '1'  ? QStringLiteral("#0.00")
                             : g == m_tasasML ? DatosGenerales.FormatoImportes
                                              : DatosGenerales.FormatoImportes2;
            if (*campo == '1')
                c.FooterText = QStringLiteral("Totales");
            g->AgregoColumna(c);
        }
    for (const char *titulo : {"Retención", "Jurisdicción", "Certificado", "Régimen",
                               "Importe Retenido", "Importe Retenido M.E."}) {
        ColumnaGrilla c;
        c.Caption = Ucta(titulo);
        c.Locked = true;
        // The count taken before the column is added is the index it is about to get, which is why
        // it can be compared with the column constants to choose the money format.
        if (m_retenciones->CantidadColumnas() == kRetImporteML)
            c.NumberFormat = DatosGenerales.FormatoImportes;
        else if (m_retenciones->CantidadColumnas() == kRetImporteME)
            c.NumberFormat = DatosGenerales.FormatoImportes2;
        m_retenciones->AgregoColumna(c);
    }
    // The grids work on the session's arrays through these pointers, not on copies. A change made
    // by the session shows after a plain Refresco, and a cell edited in the grid needs no reading
    // back.
    m_tasasML->Enlazo(&m_sesion.importes.tasasML);
    m_tasasME->Enlazo(&m_sesion.importes.tasasME);
    m_retenciones->Enlazo(&m_sesion.importes.retenciones);
    for (const auto &[g, nombre, moneda] :
         {std::tuple{m_tasasML, "Tasas Clientes ML", Moneda::Local},
          std::tuple{m_tasasME, "Tasas Clientes ME", Moneda::Extranjera}}) {
        ConfiguracionGrilla::CargoConfiguracionGrilla(*g, QString::fromLatin1(nombre));
        // A plain copy of the currency for the lambda to capture by value. The pair it comes from
        // is gone when the user edits a cell.
        const Moneda m = moneda;
        // The typed text is stored in the line first, because ActualizoTasa is told just the row
        // and the column and finds the new value there. The bounds are tested before storing. The
        // boxes are then shown again, since a changed rate line can change the totals.
        g->setControlCelda([this, m](int fila, int columna, const QString &texto) {
            ArregloLineas &t =
                m == Moneda::Local ? m_sesion.importes.tasasML : m_sesion.importes.tasasME;
            if (fila < t.Filas() && columna < t.Columnas())
                t(fila, columna) = texto;
            m_sesion.importes.ActualizoTasa(m, fila, columna);
            muestroImportes();
            return true;
        });
    }
    for (GrillaArreglo *g : {m_tasasML, m_tasasME}) {
        RutinasGrilla::FiltroNumericoEnCeldas(*g);
        RutinasGrilla::ConectoMenuGrilla(*this, *g,
                                         g == m_tasasML ? QStringLiteral("Tasas Clientes ML")
                                                        : QStringLiteral("Tasas Clientes ME"));
        g->Vista()->installEventFilter(this);
    }
    RutinasGrilla::ConectoMenuGrilla(*this, *m_retenciones,
                                     QStringLiteral("Cta. Cte. Clientes Retenciones"),
                                     [this] { menuRetenciones(); });
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_retenciones,
                                                  QStringLiteral("Cta. Cte. Clientes Retenciones"));
    m_retenciones->Vista()->installEventFilter(this);
    connect(m_retenciones->Vista(), &QAbstractItemView::doubleClicked, this, [this] {
        const int f = m_retenciones->FilaActual();
        // A line with a type is in use and opens for modification; a double click on a blank line,
        // or outside the lines, starts a new retention. The menu and the keyboard make the same
        // test, so a change here has to be made there too.
        const bool enUso = f >= 0 && f < m_sesion.importes.retenciones.Filas() &&
                           !m_sesion.importes.retenciones(f, kRetTipo).trimmed().isEmpty();
        ProcesarRetenciones(enUso ? QStringLiteral("M") : QStringLiteral("N"));
    });

    // The amount boxes: typing marks them, leaving runs their chain.
    for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
        for (int i = 0; i < kCamposImporte; ++i) {
            auto *caja = qobject_cast<QLineEdit *>(m_datos->Control(nombreImporte(m, i)));
            // textEdited comes just from the user's typing, not from setText, so the amounts that
            // muestroImportes writes do not count as typed. There is one mark per box number,
            // shared by both currencies: typing in TXTML(2) and in TXTME(2) raises the same one.
            connect(caja, &QLineEdit::textEdited, this,
                    [this, i] { m_sesion.importes.modificado[std::size_t(i)] = true; });
            RutinasGenerales::AlDejarCampo(*caja, [this, m, i] { salgoDeImporte(m, i); });
        }
    // The local side needs the filter for one box, the gross income perception, whose focus opens
    // its dialog. On the foreign side all the boxes need it, because entering any of them may
    // first derive the foreign amounts from the local ones.
    Control(nombreImporte(Moneda::Local, kPercepcionIB))->installEventFilter(this);
    for (int i = 0; i < kCamposImporte; ++i)
        Control(nombreImporte(Moneda::Extranjera, i))->installEventFilter(this);
    for (const auto &[nombre, moneda] : {std::pair{"TXTImporteML", Moneda::Local},
                                         std::pair{"TXTImporteME", Moneda::Extranjera}}) {
        const Moneda m = moneda;
        // Leaving the total amount first settles it in its currency and then spreads it over the
        // other amounts. The boxes are read before both steps, otherwise the amount just typed
        // would be replaced by the old one when they are shown again.
        RutinasGenerales::AlDejarCampo(*control<QLineEdit>(nombre), [this, m] {
            leoImportes();
            m_sesion.importes.SalgoDeImporte(m);
            // In mode "A" the new voucher starts from an existing one, and that voucher is passed
            // as the model for the proportions. In the other modes there is no such voucher, so a
            // null pointer is passed.
            m_sesion.importes.ProporcionaValores(
                m_sesion.ModoOperacion == QLatin1String("A") ? &m_sesion.comprobante : nullptr,
                m_sesion.comprobante.CLIENTE());
            muestroImportes();
        });
    }
    // Typed values are read before the recalculation, so that it works on what is on screen and
    // does not bring back amounts already corrected.
    connect(control<QPushButton>("CMDRecalculoML"), &QPushButton::clicked, this, [this] {
        leoImportes();
        m_sesion.importes.RecalculoML();
        muestroImportes();
    });
    connect(control<QPushButton>("CMDRecalculoME"), &QPushButton::clicked, this, [this] {
        leoImportes();
        m_sesion.importes.RecalculoME();
        muestroImportes();
    });
    // Branch boxes take their zeros when left.
    for (const auto &[nombre, largo] :
         {std::pair{"TXTNroRealS", 4}, std::pair{"TXTNroReal", 8}, std::pair{"TXTRemitoS", 4},
          std::pair{"TXTRemito", 8}, std::pair{"TXTPedidoS", 4}, std::pair{"TXTPedido", 8},
          std::pair{"TXTOrdenPagoS", 4}, std::pair{"TXTOrdenPago", 8},
          std::pair{"TXTHastaNumero", 8}}) {
        QWidget *c = Control(QString::fromLatin1(nombre));
        const int l = largo;
        RutinasGenerales::AlDejarCampo(*c, [this, c, l] { alCompletarSucursal(c, l); });
    }
    connect(control<QPushButton>("CMDContinua"), &QPushButton::clicked, this,
            [this] { Continuar(); });
    // The customer's orders, on the right button of either order box.
    for (const char *nombre : {"TXTPedidoS", "TXTPedido"})
        AlClicDerecho(control<QLineEdit>(nombre), [this](Qt::KeyboardModifiers) {
            auto *sucursal = control<QLineEdit>("TXTPedidoS");
            auto *numero = control<QLineEdit>("TXTPedido");
            // The lookup is told the kind of document and, after a "P", the customer in the box,
            // so that it offers that customer's orders.
            const QString respuesta = FRMConsVarias::EligoDocumento(
                this, *sucursal, *numero, QStringLiteral("PEDREM"),
                QStringLiteral("P") + control<QLineEdit>("TXTCliente")->text().trimmed());
            if (respuesta.trimmed().isEmpty())
                return;
            // The answer has one leading character, then four of branch, then the number:
            // "P000300000125" gives branch "0003" and number "00000125". A blank answer returned
            // above, leaving both boxes as they were.
            sucursal->setText(respuesta.mid(1, 4));
            numero->setText(respuesta.mid(5).trimmed());
            RutinasGenerales::PasoSiguienteControl(this);
        });
    // Installation PELN takes the reference from its service contracts.
    auto *referencia = control<QLineEdit>("TXTReferencia");
    AlClicDerecho(referencia, [this, referencia](Qt::KeyboardModifiers) {
        if (DatosGenerales.NMOD == QLatin1String("PELN") &&
            RutinasPemrin::ConsultoGeneral(*referencia, QStringLiteral("K")))
            RutinasGenerales::PasoSiguienteControl(this);
    });
    ConsultasTablas::ConConsultaContable(control<QLineEdit>("TXTImputacion"),
                                         QStringLiteral("CTA"));
    ConsultasTablas::ConConsultaContable(control<QLineEdit>("TXTCCostos"), QStringLiteral("CC"));
    ConsultasTablas::ConConsultaContable(control<QLineEdit>("TXTANegocio"), QStringLiteral("AN"));
    auto *cliente = control<QLineEdit>("TXTCliente");
    // The right click opens the customer lookup, and just when a customer is chosen does AlEnter
    // read it and show its header. The focus therefore does not leave the box with a customer that
    // has not been read.
    AlClicDerecho(cliente, [this, cliente](Qt::KeyboardModifiers teclas) {
        if (FRMConsultaClientes::DesdeCampo(this, *cliente, teclas, QString()) &&
            AlEnter(cliente) == EfectoEnter::Siguiente)
            RutinasGenerales::PasoSiguienteControl(this);
    });
    // A box, grid or button that takes the focus brings its page forward.
    RutinasGenerales::PestaniasSiguenAlFoco(
        *m_tabs, [this](int pagina) { return m_tabs->isTabEnabled(pagina); });
    // Leaving the general page is a checkpoint: the header and the amounts are read and the
    // session decides whether the other page may be shown. On a refusal the first page comes back
    // with the focus on the field to correct. That call fires this signal again, and the test for
    // page 0 ends it there. Page changes made while the panel is hidden are ignored.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina <= 0 || !m_panelEntrada->isVisible())
            return;
        m_cabecera = leoCabecera();
        leoImportes();
        const Resultado r = m_sesion.CambioPestania(m_cabecera, pagina);
        aplico(m_cabecera.habilitados);
        muestroImportes();
        if (!r.aceptada) {
            m_tabs->setCurrentIndex(0);
            if (QWidget *foco = Control(r.foco))
                foco->setFocus();
        }
    });
    connect(m_aceptar2, &QPushButton::clicked, this, [this] { AceptarEntrada(); });
    connect(m_cancelar2, &QPushButton::clicked, this, [this] { CancelarEntrada(); });
    // Accept starts closed and is opened by aplico when the session's map says so.
    m_aceptar2->setEnabled(false);
    EntradaCuenta::ArmoPanel(*this, *m_panelEntrada, *m_panelCabeza, *m_tabs, *m_aceptar2,
                             *m_cancelar2, *m_datos);
}

// Fills the combos and then connects their handlers, in that order: filling a combo can change its
// current index, and a handler connected earlier would run in the middle of the loading, reading
// records for values nobody chose.
void FRMCtaCteClientes::cargoCombos()
{
    auto *sucursal = control<ComboMultiColumna>("COMSucursal");
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, QString());
    // Branches the user may not work with are removed after loading, so they cannot be picked at
    // all. The combo can be changed just where IngresaSucursal is "S"; elsewhere it still shows
    // the branch that applies.
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    auto *codigo = control<ComboMultiColumna>("COMCodMov");
    RutinasDorsel::CargoComboTablas(*codigo, QStringLiteral("12"), 2, 15, QStringLiteral("CTC"));
    RutinasDorsel::QuitoItemsRestringidos(*codigo, QStringLiteral("C"), 2);
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMCondCompra"),
                                    QStringLiteral("08"), 2, 20, QStringLiteral("V"));
    RutinasSarvel::CargoComboVendedores(*control<ComboMultiColumna>("COMVendedor"));
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMOperacion"),
                                    QStringLiteral("24"), 2, 20, QString());
    auto *fiscal = control<ComboMultiColumna>("COMFiscal");
    fiscal->ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    RutinasDorsel::CargoComboTipoFiscal(*fiscal, true, DatosGenerales.PAIS);
    RutinasDorsel::CargoComboIncoterms(*control<ComboMultiColumna>("COMIncoterms"));
    RutinasDorsel::CargoComboTipoExportacion(*control<ComboMultiColumna>("COMTipoExportacion"));
    connect(control<ComboMultiColumna>("COMCondCompra"), &QComboBox::currentIndexChanged, this,
            [this] {
                // Procesar and cargoModificacion fill the combos before the panel is shown.
                // Without this test, opening a stored voucher would read its sale condition again
                // and put a computed due date in place of the one it was saved with.
                if (!m_panelEntrada->isVisible())
                    return;
                m_cabecera = leoCabecera();
                m_sesion.LeoCondCompra(m_cabecera);
                control<EditFecha>("TXTFecVto")->setValor(m_cabecera.vencimiento);
            });
    // The session's salesperson record follows the combo at all times, even with the panel hidden.
    // VendedorValido tells whether that record can be used, and cargoModificacion relies on it to
    // decide whether the commission may be edited.
    connect(control<ComboMultiColumna>("COMVendedor"), &QComboBox::currentIndexChanged, this,
            [this] {
                m_sesion.VendedorValido = m_sesion.vendedor.Leer(
                    control<ComboMultiColumna>("COMVendedor")->Valor().trimmed());
            });
    // One recalculation button shows at a time, the one of the currency that is derived: with a
    // foreign origin the local amounts are recalculated, and the other way round. In mode "M" this
    // handler hides both. eventFilter also looks at whether the foreign button is hidden. For
    // customers whose emission currency is "O" the printing currency follows the origin.
    connect(control<ListaOpciones>("OPTMonedaO"), &ListaOpciones::Cambio, this, [this](int i) {
        const bool extranjera = i == 1;
        const bool consulta = m_sesion.ModoOperacion == QLatin1String("M");
        control<QPushButton>("CMDRecalculoML")->setVisible(extranjera && !consulta);
        control<QPushButton>("CMDRecalculoME")->setVisible(!extranjera && !consulta);
        if (m_sesion.MonedaEmisionCliente == QLatin1String("O") && !consulta)
            control<ListaOpciones>("OPTMonedaImp")->setListIndex(i);
    });
    // A date refused when left (the shared check says so) goes back to the day the field
    // proposes, unless the user was leaving for "&Cancelar".
    for (const char *nombre :
         {"TXTDesde", "TXTHasta", "TXTFecEmision", "TXTFecVto", "TXTFecEntrega", "TXTFecODP"})
        control<EditFecha>(nombre)->installEventFilter(this);
    // The due date and the exchange rate both depend on the issue date, so they are worked out
    // again when it is left. Just those two boxes are written back; the others keep what the user
    // typed.
    RutinasGenerales::AlDejarCampo(*control<EditFecha>("TXTFecEmision"), [this] {
        m_cabecera = leoCabecera();
        m_sesion.CalculaFecVto(m_cabecera);
        m_sesion.LeoCotizacion(m_cabecera);
        control<EditFecha>("TXTFecVto")->setValor(m_cabecera.vencimiento);
        control<EditNumero>("TXTCotizacion")->setValor(m_cabecera.cotizacion);
    });
    // Some movement codes suggest a branch. A code without a suggestion leaves the chosen branch
    // alone.
    connect(codigo, &QComboBox::currentIndexChanged, this, [codigo, sucursal] {
        const QString sugerida = RutinasDorsel::LeoSucursalSugerida(codigo->Valor().trimmed());
        if (!sugerida.trimmed().isEmpty())
            sucursal->setValor(sugerida);
    });
}

// Adapts captions and visible boxes first to the country and then to the installation, so that
// where both name the same box the installation's caption stays. A country or installation not
// listed keeps the design. Just looks change here: a box captioned "Otros" is still the internal
// taxes box in all the computations.
void FRMCtaCteClientes::variantes()
{
    const QString &pais = DatosGenerales.PAIS;
    const auto caja = [this](int i, const char *titulo) {
        for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
            if (QLabel *l = m_datos->Etiqueta(nombreImporte(m, i)))
                l->setText(Ucta(titulo));
    };
    const auto oculto = [this](std::initializer_list<int> cajas) {
        for (const int i : cajas)
            for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
                m_datos->Oculto(nombreImporte(m, i));
    };
    const auto muestro = [this](std::initializer_list<int> cajas) {
        for (const int i : cajas)
            for (const Moneda m : {Moneda::Local, Moneda::Extranjera}) {
                Control(nombreImporte(m, i))->setVisible(true);
                m_datos->Etiqueta(nombreImporte(m, i))->setVisible(true);
            }
    };
    // Changes one column in both rate grids. The column is copied, altered and set again, since
    // the copy alone would have no effect on the grid. A null title hides the column; the column
    // numbers do not move, so the session's arrays keep their layout.
    const auto tasa = [this](int columna, const char *titulo) {
        for (GrillaArreglo *g : {m_tasasML, m_tasasME}) {
            ColumnaGrilla c = g->Columna(columna);
            if (titulo == nullptr)
                c.Visible = false;
            else
                c.Caption = Ucta(titulo);
            g->setColumna(columna, c);
        }
    };
    if (EsUno(pais, {"P", "B", "C", "M"})) {
        oculto({kNoInscripto, kInternos, kPercepcionIva, kPercepcionIB, kRecargo});
        tasa(5, nullptr);
    } else if (pais == QLatin1String("U")) {
        caja(kNoInscripto, "C.O.F.I.S.");
        oculto({kInternos, kPercepcionIva, kPercepcionIB, kRecargo});
        tasa(5, "C.O.F.I.S.");
    } else if (pais == QLatin1String("R")) {
        caja(kIva, "I.G.V.");
        caja(kInternos, "I.S.C.");
        oculto({kNoInscripto, kPercepcionIva, kPercepcionIB, kRecargo});
        tasa(4, "I.G.V.");
        tasa(5, nullptr);
    } else if (pais == QLatin1String("Z")) {
        caja(kGravado, "Base Calculo");
        caja(kNoGravado, "Isentas");
        caja(kIva, "I.C.M.S.");
        caja(kPercepcionIva, "I.C.M.S. Substit.");
        oculto({kNoInscripto, kInternos, kPercepcionIB, kRecargo});
        tasa(2, "Base Calculo");
        tasa(3, "Isentas");
        tasa(4, "I.C.M.S.");
        tasa(5, nullptr);
    }
    // The retentions page is hidden, not removed, so the export page keeps number 4 for aplico.
    if (EsUno(pais, {"M", "U", "Z"}))
        m_tabs->setTabVisible(3, false);

    const QString &mod = DatosGenerales.NMOD;
    if (mod == QLatin1String("QUOR"))
        control<QLineEdit>("TXTReferencia")->setMaxLength(6);
    if (mod == QLatin1String("QUIB")) {
        caja(kExtra1, "Tasa Comida");
        caja(kExtra2, "Tasa Servicio");
        caja(kIngresosBrutos, "Ingresos Brutos");
        caja(kTasaIngresosBrutos, "Tasa Ing.Brutos");
        muestro({kExtra1, kExtra2, kIngresosBrutos, kTasaIngresosBrutos});
        for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
            m_datos->Etiqueta(nombreImporte(m, kExtra2))->setVisible(false);
    } else if (mod == QLatin1String("ZOFE")) {
        caja(kExtra1, "Percepción ABL");
        caja(kExtra2, "Ley 23680");
        muestro({kExtra1, kExtra2});
    } else if (EsUno(mod, {"SOGA", "PIFI"})) {
        caja(kInternos, "Otros");
        caja(kPercepcionIva, "I.B.Provincia");
        caja(kRecargo, "I.B.Capital");
        caja(kDescuento, "Ret. IVA");
        caja(kBonificacion, "Ret. 3029");
        caja(kComision, "Gastos Deducibles");
    } else if (mod == QLatin1String("BUFT")) {
        caja(kNoGravado, "Gastos");
        caja(kInternos, "Otros");
        caja(kPercepcionIva, "Ret. Ing.Brutos");
        caja(kDescuento, "Ret. I.V.A.");
        caja(kBonificacion, "Ret. Ganancias");
    }
    // One box serves three uses, and its text travels in the header's instalacion field. KOSP
    // keeps the designed caption and its ten characters, QOTU takes one character, and SUSF
    // fifteen, with the box widened to fit fifteen of the letter W, which is among the widest.
    if (EsUno(mod, {"KOSP", "QOTU", "SUSF"})) {
        auto *partida = control<QLineEdit>("TXTPartida");
        QLabel *etiqueta = m_datos->Etiqueta(QStringLiteral("TXTPartida"));
        partida->setVisible(true);
        etiqueta->setVisible(true);
        if (mod == QLatin1String("QOTU")) {
            etiqueta->setText(QStringLiteral("Tipo de I.B."));
            partida->setMaxLength(1);
        } else if (mod == QLatin1String("SUSF")) {
            etiqueta->setText(QStringLiteral("Leyenda"));
            partida->setMaxLength(15);
            partida->setMinimumWidth(partida->fontMetrics().horizontalAdvance(QLatin1Char('W')) *
                                     15);
        }
    }
    m_tabs->setCurrentIndex(0);
}

// Looks for a name in the three field tables and then among all the window's children, which
// covers widgets made by hand such as the labels. The tables are tested because this can run while
// they are still being built. An unknown name gives a null pointer, and callers that use a name
// given by the session test for it.
QWidget *FRMCtaCteClientes::Control(const QString &nombre) const
{
    for (const Campos::Tabla *t : {m_lista.get(), m_cabeza.get(), m_datos.get()})
        if (t != nullptr)
            if (QWidget *c = t->Control(nombre))
                return c;
    return findChild<QWidget *>(nombre);
}

void FRMCtaCteClientes::muestroLista(bool comprobantes)
{
    m_tabla->setVisible(!comprobantes);
    m_comp->setVisible(!comprobantes);
    m_unicos->setVisible(comprobantes);
}

// The layout is the stack that EntradaCuenta::Apilo installed, so that call has to come first.
// Which panel is visible also serves as state: closing, tab changes and the sale condition handler
// ask for it.
void FRMCtaCteClientes::muestroEntrada(bool entrada)
{
    auto *pila = qobject_cast<QStackedLayout *>(layout());
    pila->setCurrentWidget(entrada ? m_panelEntrada : m_panelLista);
}

BrowseGrid *FRMCtaCteClientes::grillaVisible() const
{
    return m_grillas.Visible(control<QCheckBox>("CHKComprobantes")->isChecked());
}

EstadoGrilla &FRMCtaCteClientes::estadoVisible()
{
    return m_grillas.EstadoVisible(grillaVisible() == m_unicos);
}

// Turns the range boxes into two conditions, since the ledger and the voucher list read different
// tables, and stores both, though it opens just the visible list. The other one uses its stored
// condition when the check box brings it up. The ledger's condition is also kept in m_whereLista,
// from which the menu's filters start.
void FRMCtaCteClientes::ArmoLista()
{
    m_grillas.LimpioSelecciones();
    const int largo = RangoCodigos::LongitudCodigo(QStringLiteral("C"));
    RangoLista r;
    r.desde = control<QLineEdit>("TXTDHCliente(0)")->text();
    r.hasta = control<QLineEdit>("TXTDHCliente(1)")->text();
    r.fechaDesde = control<EditFecha>("TXTDesde")->Valor();
    r.fechaHasta = control<EditFecha>("TXTHasta")->Valor();
    r.columnaFecha = m_columnaFecha;
    m_whereLista = WhereLista(r, largo, true);
    const Condicion comprobantes = WhereLista(r, largo, false);
    m_grillas.EstadoLibro().where = m_whereLista.texto;
    m_grillas.EstadoLibro().valoresWhere = m_whereLista.valores;
    m_grillas.EstadoLibro().orden = OrdenLibro();
    m_grillas.EstadoUnicos().where = comprobantes.texto;
    m_grillas.EstadoUnicos().valoresWhere = comprobantes.valores;
    // The order of the voucher list depends on whether a customer range was given; one limit,
    // either of them, is enough.
    m_grillas.EstadoUnicos().orden =
        OrdenComprobantes(!r.desde.trimmed().isEmpty() || !r.hasta.trimmed().isEmpty());
    // The condition just stored has no filters, so their marks are cleared to agree with it.
    // Otherwise the menu would show as active a filter that the list does not apply.
    m_marcas.soloCabezas = m_marcas.soloConSaldo = false;
    m_grillas.MuestroAplicaciones(true);
    RutinasGrilla::AbroGrilla(*this, estadoVisible());
    estilosLibro();
    grillaVisible()->Vista()->setFocus();
    m_listaCargada = true;
    // The lower grid is brought to the ledger's current row at once, without waiting for the user
    // to move to another row. When the voucher list is the one shown there is nothing to follow.
    if (grillaVisible() == m_tabla)
        sigoFilaLibro(m_tabla->FilaActual());
}

// Starts again from the condition of the last "&Aceptar" and adds the two filters to it. The range
// boxes are not read, so a range the user is halfway through changing does not slip into the list.
// The columns of the applied voucher are hidden while just the heads are listed.
void FRMCtaCteClientes::reabroLibro()
{
    const Condicion w = WhereLibro(m_whereLista, m_marcas.soloCabezas, m_marcas.soloConSaldo);
    m_grillas.EstadoLibro().where = w.texto;
    m_grillas.EstadoLibro().valoresWhere = w.valores;
    m_grillas.MuestroAplicaciones(!m_marcas.soloCabezas);
    RutinasGrilla::AbroGrilla(*this, m_grillas.EstadoLibro());
    estilosLibro();
}

// Applied again after each opening of the ledger, and alone when the user merely switches one of
// the marks, which needs no new query.
void FRMCtaCteClientes::estilosLibro()
{
    RutinasGrilla::MarcoFilasLibro(*m_tabla, m_marcas.cabezas, m_marcas.negativos);
}

void FRMCtaCteClientes::sigoFilaLibro(int fila)
{
    RutinasGrilla::SigoFilaLibro(*this, *m_tabla, fila, m_grillas.EstadoComp(),
                                 QStringLiteral("CLIENTE"));
}

// Reads the key of the selected row from whichever grid is visible, then adds the customer and the
// issue date. Without a selected row the result comes back empty, and callers test it with Vacia
// before using it.
FilaLista FRMCtaCteClientes::filaActual() const
{
    FilaLista f;
    const auto fila = m_grillas.LeoFila(grillaVisible() == m_unicos, f, false);
    if (!fila)
        return f;
    f.cliente = fila.Texto("CLIENTE");
    f.emision = fila.Valor("FECEMISION").toDate();
    return f;
}

// The window's entries are worked out first from the current row, the blocked options and the
// marks; a null row tells ArmoMenu that there is none. The shared menu is then adapted to them,
// matching actions and entries by position. An empty answer means the menu was dismissed.
void FRMCtaCteClientes::MenuLista(const QPoint &donde)
{
    const FilaLista f = filaActual();
    const Menu items =
        ArmoMenu(f.Vacia() ? nullptr : &f, m_sesion.OpcionesBloqueadas, m_marcas, m_detalle);
    const QString opcion = MenuABM::Muestro(donde, !f.Vacia(), [&items](QMenu &menu) {
        QList<QAction *> acciones = menu.actions();
        // The shared menu's sixth item, a hidden separator, takes "Reaplicación Múltiple"; the
        // window's own items answer their place.
        acciones.at(5)->setSeparator(false);
        // The shared menu supplies positions 0 to 5, so the window's own entries are added from 6
        // on. Position 8 is a separator: it gets no text and counts as enabled. An entry inserted
        // here shifts the answers that Procesar understands.
        for (std::size_t i = 6; i < items.size(); ++i)
            acciones << (i == 8 ? menu.addSeparator() : menu.addAction(items[i].titulo));
        for (std::size_t i = 0; i < items.size(); ++i) {
            QAction *a = acciones.at(qsizetype(i));
            if (i != 8)
                a->setText(items[i].titulo);
            a->setVisible(items[i].visible);
            a->setEnabled(i == 8 || items[i].habilitado);
            // These four are switches and show a tick. An entry answers its position counted from
            // 1, so indexes 9, 10, 11 and 13 reach Procesar as "10", "11", "12" and "14", the ones
            // that flip m_marcas.
            if (i == 9 || i == 10 || i == 11 || i == 13) {
                a->setCheckable(true);
                a->setChecked(items[i].marcado);
            }
        }
    });
    if (!opcion.isEmpty())
        Procesar(opcion);
}

// Single door for what is asked of the selected row. It resets the session's flags and then goes
// from light to heavy: new vouchers, switches of the list, detail and attachments, and last the
// actions that must read the movement again. Those pass the user's permission, the reading, the
// code and, for some, the date check before anything is done. Refusals end with the focus back on
// the list.
void FRMCtaCteClientes::Procesar(const QString &pedido)
{
    SesionCtaCteClientes &s = m_sesion;
    // "C" and "A" are the same request, a new voucher started from the selected row; from here on
    // just "A" is tested.
    const QString modo = pedido == QLatin1String("C") ? QStringLiteral("A") : pedido;
    s.ModoOperacion = modo;
    // These flags belong to one operation and would otherwise outlive it. cargoModificacion, for
    // instance, raises ReciboReaplicado but does not lower it, so one reapplied receipt would
    // affect the next one opened.
    s.DatosOcasionalPedidos = false;
    s.Modificable = true;
    s.ReciboReaplicado = false;
    const FilaLista fila = filaActual();
    // Does nothing when the entry panel has just been opened, so the focus set there is not taken
    // away. That lets the branches below end with it whether or not they opened the panel.
    const auto alaLista = [this] {
        if (m_panelLista->isVisible())
            grillaVisible()->Vista()->setFocus();
    };
    // A new voucher is the one request that makes sense without a row.
    if (fila.Vacia() && modo != QLatin1String("N"))
        return alaLista();

    if (modo == QLatin1String("N") || modo == QLatin1String("A")) {
        if (RutinasGenerales::VerificoInhabilitacion(1, s.OpcionesBloqueadas))
            return alaLista();
        // The selected movement is read before Nuevo, which starts the new voucher from it. If
        // either step fails the list stays on screen, because the panel is not shown until both
        // have worked.
        if (modo == QLatin1String("A") && !s.LeoMovimiento(fila))
            return alaLista();
        if (!s.Nuevo(m_cabecera, &fila))
            return alaLista();
        muestroCabecera();
        aplico(m_cabecera.habilitados);
        muestroImportes();
        muestroEntrada(true);
        // A new voucher starts by asking for the customer. One that starts from a row already has
        // it, so the focus goes to the movement code.
        Control(modo == QLatin1String("N") ? QStringLiteral("TXTCliente")
                                           : QStringLiteral("COMCodMov"))
            ->setFocus();
        return;
    }

    // The choice yields the mark itself and not a copy, so the operator flips it in place. These
    // two marks change how rows look, and repainting is enough.
    if (modo == QLatin1String("10") || modo == QLatin1String("11")) {
        (modo == QLatin1String("10") ? m_marcas.cabezas : m_marcas.negativos) ^= true;
        estilosLibro();
        return alaLista();
    }
    // These two marks change which rows are listed, so the ledger is queried again.
    if (modo == QLatin1String("12") || modo == QLatin1String("14")) {
        (modo == QLatin1String("12") ? m_marcas.soloCabezas : m_marcas.soloConSaldo) ^= true;
        reabroLibro();
        return alaLista();
    }
    if (modo == QLatin1String("13")) {
        // m_detalle is the record that MenuLista handed to ArmoMenu with the current row. With
        // items the row's own letter identifies the voucher; otherwise the letter kept in the
        // detail is used. With neither there is nothing to open.
        if (m_detalle.items || m_detalle.hay)
            RutinasGenerales::AbroDetalleComprobante(
                this, m_detalle.items, fila.emision, fila.Codigo(), fila.Interno(),
                m_detalle.items ? fila.letra : m_detalle.letra);
        return alaLista();
    }
    if (modo == QLatin1String("15")) {
        // The attachments are filed under a key made of "CC", the customer, the real number and
        // the code, with hyphens between the last three. Changing how it is built would leave
        // images already filed under the old key out of reach.
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("CC") + fila.cliente +
                                               QLatin1Char('-') + fila.nroReal + QLatin1Char('-') +
                                               fila.Codigo());
        return;
    }
    // The place of each action in the user's blocked options. Zero means the request is not known
    // here and ends, except "M", which has no place because a user who may not modify can still
    // open the voucher to look at it.
    const int posicion = modo == QLatin1String("E")                                 ? 2
                         : modo == QLatin1String("I") || modo == QLatin1String("6") ? 4
                         : modo == QLatin1String("7")                               ? 5
                         : modo == QLatin1String("8")                               ? 12
                                                                                    : 0;
    if (modo != QLatin1String("M") && posicion == 0)
        return alaLista();
    if (posicion != 0 && RutinasGenerales::VerificoInhabilitacion(posicion, s.OpcionesBloqueadas))
        return alaLista();
    // For the session an annulment is mode "A", while the local modo stays "8", so that the
    // branches below can still tell it from a new voucher started from a row.
    if (modo == QLatin1String("8"))
        s.ModoOperacion = QStringLiteral("A");
    if (modo == QLatin1String("M"))
        s.Modificable = !s.Barrada(3);

    Encontrado = s.LeoMovimiento(fila);
    if (!Encontrado)
        return alaLista(); // deleted meanwhile: said, and nothing opens
    // Failing to read the movement's code does not stop "M": the voucher opens, but just for
    // consultation. The other actions end at the test of bien further down.
    const bool codigo = s.LeoCodMovimiento(s.cuenta.CODAPLICAD());
    bool bien = codigo;
    if (bien && !EsUno(modo, {"M", "I", "6"}))
        bien = RutinasDorsel::ControloFechaEmision(s.comprobante.FECEMISION(), true, false, false,
                                                   false, true);
    if (bien && modo == QLatin1String("8")) {
        // An annulment needs a second permission that depends on the kind of voucher, besides the
        // general one in place 12. An invoice "FC", for example, also needs place 6. A kind not in
        // the list asks for no more than the general one.
        struct Permiso
        {
            const char *tipo;
            int posicion;
        };
        for (const Permiso &p : {Permiso{"FC", 6}, Permiso{"FO", 6}, Permiso{"NC", 7},
                                 Permiso{"ND", 8}, Permiso{"RC", 9}, Permiso{"DC", 10},
                                 Permiso{"TQ", 11}, Permiso{"FR", 14}, Permiso{"RR", 15}})
            if (s.codigo.tipo == QLatin1String(p.tipo) &&
                RutinasGenerales::VerificoInhabilitacion(p.posicion, s.OpcionesBloqueadas))
                bien = false;
    }
    // The two conditions are used differently: an electronic voucher cannot be annulled at all,
    // with or without its authorisation, whereas deleting and renumbering are refused just once it
    // has one.
    const bool electronico = s.comprobante.FISCAL().trimmed() == QLatin1String("E");
    const bool conCae = electronico && !s.comprobante.Cai().trimmed().isEmpty();
    const auto digo = [](const char *texto) {
        Dialogos::MsgBox(Ucta(texto), Dialogos::Icono::Informacion, kTitulo);
    };
    if (modo == QLatin1String("M")) {
        // Worked out again now that the code has been read, since without it the voucher may be
        // seen but not changed. The header is emptied before it is filled, so that nothing of the
        // voucher seen before remains in it.
        s.Modificable = codigo && !s.Barrada(3);
        s.CamposLimpio(m_cabecera);
        if (s.CamposPone(m_cabecera))
            cargoModificacion();
        return alaLista();
    }
    if (!bien)
        return alaLista();
    if (modo == QLatin1String("E")) {
        // The refusals go from the particular to the general. An authorised electronic voucher
        // stops first; then, where VariosPre is "S", the five listed kinds stop unless their
        // fiscal mark is "T", "F" or "C". What passes both goes to Elimina, which asks the
        // remaining questions itself.
        if (conCae)
            digo("No puede Eliminar un Comprobante Electrónico con CAE asignado.");
        else if (DatosGenerales.VariosPre == QLatin1String("S") &&
                 EsUno(s.codigo.tipo, {"FC", "NC", "ND", "FR", "FO"}) &&
                 !EsUno(s.comprobante.FISCAL().trimmed(), {"T", "F", "C"}))
            digo("No puede Eliminar el Movimiento ya que la empresa numéra sus propios "
                 "comprobantes.");
        else if (Elimina)
            Elimina(QStringLiteral("E"));
    } else if (modo == QLatin1String("8")) {
        if (electronico)
            digo("No puede Anular un Comprobante Electrónico.");
        else if (Elimina)
            Elimina(QStringLiteral("A"));
    } else if (modo == QLatin1String("I") || modo == QLatin1String("6")) {
        // Both reapplications use the same dialog and the same key in slots 0 to 4. Slot 7 tells
        // them apart: "N" for the single one and "S" for the multiple one.
        RutinasGenerales::LimpioParametros();
        auto &p = RutinasGenerales::ParametrosTexto;
        const ClsCtacli &l = s.cuenta;
        p[0] = l.CLIENTE();
        p[1] = l.Cabeza();
        p[2] = l.CODCABEZA();
        p[3] = l.APLICADO();
        p[4] = l.CODAPLICAD();
        p[5] = QStringLiteral("C");
        p[7] = modo == QLatin1String("I") ? QStringLiteral("N") : QStringLiteral("S");
        // Emptied so that an "Aceptar" left by an earlier dialog is not taken for this one's
        // answer.
        RespuestaConsulta.clear();
        Ventanas::AbroDialogo(this, QStringLiteral("FRMReaplicacion"));
        if (RespuestaConsulta == QLatin1String("Aceptar")) {
            // The audit row is written just after an acceptance, under the movement's whole key
            // joined in one text: customer, head, its code, applied voucher and its code. The
            // ledger is refreshed even when the voucher list is the one shown, because the
            // reapplication is a change to the ledger.
            RutinasSarvel::GraboAuditoria(QStringLiteral("CC"), QStringLiteral("R"),
                                          l.CLIENTE() + l.Cabeza() + l.CODCABEZA() + l.APLICADO() +
                                              l.CODAPLICAD(),
                                          QString(), QStringLiteral("CTACLI"));
            RutinasGrilla::RefrescoGrilla(m_grillas.EstadoLibro());
        }
        RutinasGenerales::LimpioParametros();
    } else if (modo == QLatin1String("7")) {
        if (conCae) {
            digo("No puede Renumerar un Comprobante Electrónico con CAE asignado.");
        } else {
            RutinasGenerales::LimpioParametros();
            auto &p = RutinasGenerales::ParametrosTexto;
            const ClsCtacli &l = s.cuenta;
            // The real customer is the one stored on the voucher; when that is blank, the customer
            // of the ledger row stands for it. The dialog receives it, and the audit row keeps it
            // too.
            const QString real = s.comprobante.NROREALCLI().trimmed().isEmpty()
                                     ? l.CLIENTE()
                                     : s.comprobante.NROREALCLI().trimmed();
            p[0] = l.CLIENTE();
            p[1] = l.Cabeza();
            p[2] = l.CODCABEZA();
            p[3] = l.APLICADO();
            p[4] = l.CODAPLICAD();
            p[5] = l.Letra();
            p[6] = real;
            p[7] = s.codigo.tipo;
            FechaDesdeParametro = s.comprobante.FECEMISION();
            // Reading the movement left this true, so it has to be lowered; otherwise closing the
            // dialog without renumbering would still write the audit row.
            Encontrado = false;
            Ventanas::AbroDialogo(this, QStringLiteral("FRMRenumerar"));
            if (Encontrado) {
                RutinasSarvel::GraboAuditoria(QStringLiteral("CC"), QStringLiteral("U"),
                                              l.CLIENTE() + l.Cabeza() + l.CODCABEZA() +
                                                  l.APLICADO() + l.CODAPLICAD(),
                                              real, QStringLiteral("CTACLI"));
                RutinasGrilla::RefrescoGrilla(estadoVisible());
            }
            RutinasGenerales::LimpioParametros();
        }
    }
    alaLista();
}

// Decides what may be changed on a stored voucher and then opens the panel. It expects the session
// and the header already loaded with it. Modificable can just go from true to false along the way,
// and the Accept and recalculation flags are set after the last test that may lower it. Nothing
// reaches the widgets until aplico runs at the end.
void FRMCtaCteClientes::cargoModificacion()
{
    SesionCtaCteClientes &s = m_sesion;
    Cabecera &c = m_cabecera;
    const QString &tipo = s.codigo.tipo;
    c.Habilito(QStringLiteral("FRAMoneda"), false);
    c.Habilito(QStringLiteral("PNLCabeza"), false);
    c.Habilito(QStringLiteral("TXTFecEmision"), false);
    c.Habilito(QStringLiteral("TabDatos"), true);
    // A voucher outside the allowed dates still opens, but for reading. The date is not checked
    // when the voucher was already read-only, which spares the user a second notice, nor when
    // option 17 is barred.
    if (s.Modificable && !s.Barrada(17) &&
        !RutinasDorsel::ControloFechaEmision(c.emision, true, false, false, false, false)) {
        Dialogos::MsgBox(Ucta("La fecha de emisión no se encuentra dentro del rango de fechas "
                              "establecidas en parámetros. El movimiento no estará habilitado "
                              "para MODIFICAR, sólo podrá consultarlo."),
                         Dialogos::Icono::Informacion, kTitulo);
        s.Modificable = false;
    }
    c.Habilito(QStringLiteral("TXTImporteML"), false);
    c.Habilito(QStringLiteral("TXTImporteME"), false);
    // The voucher's number can be corrected just where VariosPre is "N".
    const bool preimpreso = DatosGenerales.VariosPre == QLatin1String("N");
    for (const char *n : {"TXTNroRealS", "TXTNroReal", "TXTHastaNumero"})
        c.Habilito(QString::fromLatin1(n), preimpreso);
    if (s.Barrada(16))
        c.Habilito(QStringLiteral("TXTCotizacion"), false);
    c.Habilito(QStringLiteral("TabME"), true);
    const bool cobranza = EsUno(tipo, {"RC", "RR"});
    // An empty country is turned into a blank, so that it matches the first entry of the list and
    // gets the retentions page like the others named there.
    const bool paises =
        EsUno(DatosGenerales.PAIS.isEmpty() ? QStringLiteral(" ") : DatosGenerales.PAIS,
              {" ", "P", "R", "B", "C"});
    c.Habilito(QStringLiteral("TabRetenciones"), cobranza && paises);
    c.Habilito(QStringLiteral("TabExportacion"),
               (c.letra == QLatin1String("E") || c.letra == QLatin1String("Z")) &&
                   EsUno(tipo, {"FC", "ND", "NC"}));
    c.Habilito(QStringLiteral("TXTML"), false);
    c.Habilito(QStringLiteral("TXTME"), false);
    c.Habilito(QStringLiteral("TDBTasasML"), false);
    c.Habilito(QStringLiteral("TDBTasasME"), false);
    // The groups TXTML and TXTME were closed just above, and these two boxes are opened again one
    // by one. It works because aplico handles groups before single names. The perception can be
    // corrected where there is one, not added where it is zero.
    c.Habilito(QStringLiteral("TXTML(6)"), s.importes.ml[kPercepcionIB] != 0);
    c.Habilito(QStringLiteral("TXTME(6)"), s.importes.me[kPercepcionIB] != 0);
    bool comision = false;
    // The commission may be edited when the code calculates it and the salesperson earns it for
    // this kind: on sales if CALCVTAS is not "N", on collections if CALCCOB is not "N". Without a
    // valid salesperson it stays closed.
    if (s.VendedorValido && !s.codigo.calculaComision.isEmpty())
        comision = (s.vendedor.CALCVTAS().trimmed() != QLatin1String("N") &&
                    EsUno(tipo, {"FC", "NC", "ND", "TQ", "FF", "FR", "FO"})) ||
                   (s.vendedor.CALCCOB().trimmed() != QLatin1String("N") && cobranza);
    // A ledger row that holds less than its voucher was split among several: a voucher of 1000
    // with a row of 600, for example. Both sides are rounded before comparing, so that tiny
    // differences of floating point do not count. Such a voucher becomes read-only, except a
    // collection in the listed countries, which stays open with the commission closed and is
    // marked as reapplied.
    if (s.Modificable && (RutinasGenerales::RedondeoImportes(s.cuenta.TOTALML()) !=
                              RutinasGenerales::RedondeoImportes(s.comprobante.TOTALML()) ||
                          RutinasGenerales::RedondeoDosDecimales(s.cuenta.TOTALME()) !=
                              RutinasGenerales::RedondeoDosDecimales(s.comprobante.TOTALME()))) {
        if (!cobranza || !paises) {
            Dialogos::MsgBox(Ucta("El movimiento esta reaplicado a otros comprobantes o fue "
                                  "depurado parcialmente, no estará habilitado para MODIFICAR."),
                             Dialogos::Icono::Informacion, kTitulo);
            s.Modificable = false;
        } else {
            comision = false;
            s.ReciboReaplicado = true;
        }
    }
    c.Habilito(QStringLiteral("TXTML(11)"), comision);
    c.Habilito(QStringLiteral("TXTME(11)"), comision);
    c.Habilito(QStringLiteral("CMDRecalculoML"), comision && s.Modificable);
    c.Habilito(QStringLiteral("CMDRecalculoME"), comision && s.Modificable);
    // Receipts and the other kinds listed carry no fiscal choice: the mark is set to "N" and its
    // combo is closed.
    const bool soloImporte = EsUno(tipo, {"RC", "DC", "FR", "RR"});
    if (soloImporte)
        c.fiscal = QStringLiteral("N");
    c.Habilito(QStringLiteral("COMFiscal"), !soloImporte);
    c.Habilito(QStringLiteral("CMDAceptar2"), s.Modificable);
    muestroCabecera();
    aplico(c.habilitados);
    muestroImportes();
    muestroEntrada(true);
    // The focus goes to the first field that is of use: the payment order on a reapplied receipt,
    // the salesperson on the other kinds of that list, and the sale condition on the rest.
    Control(soloImporte ? (s.ReciboReaplicado ? QStringLiteral("TXTOrdenPagoS")
                                              : QStringLiteral("COMVendedor"))
                        : QStringLiteral("COMCondCompra"))
        ->setFocus();
}

// Sends the header to the session for checking and shows the outcome, whether or not it was
// accepted. The session names the field that comes next, or the one to correct; its page is
// brought forward first, so that the focus lands on something visible. A name without a control
// leaves the focus where it was.
void FRMCtaCteClientes::Continuar()
{
    m_cabecera = leoCabecera();
    const Resultado r = m_sesion.Continuar(m_cabecera);
    muestroCabecera();
    aplico(m_cabecera.habilitados);
    muestroImportes();
    if (QWidget *foco = Control(r.foco)) {
        RutinasGenerales::MuestroPaginaDe(foco);
        foco->setFocus();
    }
}

// Hands the voucher to the acceptance and acts on how it ended: stopped at a field to correct,
// held with its number, left with Cancel as the one way out, or posted. The header and amounts are
// shown again in all four cases, since the acceptance works on the window's own copies and may
// have filled some in.
void FRMCtaCteClientes::AceptarEntrada()
{
    SesionCtaCteClientes &s = m_sesion;
    // A held voucher already has its number, so it is posted again exactly as it was. Reading the
    // boxes here could change it after numbering.
    if (!m_aceptacion.Retenido()) {
        m_cabecera = leoCabecera();
        leoImportes();
    }
    const FinAceptacion fin = m_aceptacion.Acepto(m_cabecera);
    muestroCabecera();
    muestroImportes();
    switch (fin) {
    // The voucher was not accepted and stays open for correction. A negative page means there is
    // none to bring forward, and when the named control does not exist the focus returns to the
    // Accept button.
    case FinAceptacion::Detenida: {
        const CtaCteClientes::Parada &p = m_aceptacion.Detencion();
        if (p.pestania >= 0)
            m_tabs->setCurrentIndex(p.pestania);
        if (QWidget *foco = Control(p.foco)) {
            RutinasGenerales::MuestroPaginaDe(foco);
            foco->setFocus();
        } else {
            m_aceptar2->setFocus();
        }
        return;
    }
    case FinAceptacion::Retenida:
    case FinAceptacion::SoloCancelar: {
        // The voucher stays as numbered: nothing on the panel changes it any longer; its
        // tabs are still shown.
        const bool retenida = fin == FinAceptacion::Retenida;
        m_panelCabeza->setEnabled(false);
        for (int p = 0; p < m_tabs->count(); ++p)
            m_tabs->widget(p)->setEnabled(false);
        // When held, Accept stays open so that the posting can be tried again. Otherwise it closes
        // and Cancel gets the focus.
        m_aceptar2->setEnabled(retenida);
        (retenida ? m_aceptar2 : m_cancelar2)->setFocus();
        return;
    }
    case FinAceptacion::Registrada:
        break;
    }
    SesionFacturacion::RestauroNumeracion();
    // An earlier attempt that ended held or failed may have locked the header and the pages, so
    // they are opened again now that the voucher is posted.
    m_panelCabeza->setEnabled(true);
    for (int p = 0; p < m_tabs->count(); ++p)
        m_tabs->widget(p)->setEnabled(true);
    // When entering new vouchers the panel stays open and empty for the next one, and the list is
    // not refreshed yet; CancelarEntrada does that on the way out. The other modes return to the
    // list at once.
    if (s.ModoOperacion == QLatin1String("N")) {
        s.CamposLimpio(m_cabecera);
        muestroCabecera();
        aplico(m_cabecera.habilitados);
        muestroImportes();
        control<QLineEdit>("TXTCliente")->setFocus();
        return;
    }
    muestroEntrada(false);
    if (m_listaCargada) {
        RutinasGrilla::RefrescoGrilla(estadoVisible());
        grillaVisible()->Vista()->setFocus();
    }
}

// Leaves the entry one layer at a time: the quick lookup if it is open, then a voucher left open
// in the fiscal printer, then the data typed, and at last the panel. The printer comes before the
// test for a held voucher because annulling there can itself leave one held. closeEvent calls this
// too, so closing the window follows the same steps.
void FRMCtaCteClientes::CancelarEntrada()
{
    SesionCtaCteClientes &s = m_sesion;
    auto *cliente = control<QLineEdit>("TXTCliente");
    // With the lookup open, Cancel closes just the lookup and the voucher stays as it is.
    if (m_consultaRapida->CierroSiAbierta())
        return;
    // A voucher the fiscal printer left open is annulled there, and the number it consumed
    // recorded; one whose record failed stays held for Accept, and one the printer would not
    // annul stays on the panel, locked, for another Cancel.
    switch (m_aceptacion.CanceloFiscal(m_cabecera)) {
    case FinAceptacion::Retenida:
        muestroCabecera();
        muestroImportes();
        m_aceptar2->setEnabled(true);
        m_aceptar2->setFocus();
        return;
    case FinAceptacion::SoloCancelar:
        m_aceptar2->setEnabled(false);
        m_cancelar2->setFocus();
        return;
    case FinAceptacion::Detenida:
    case FinAceptacion::Registrada:
        break;
    }
    // A voucher that has taken a number must be posted, or the numbering would have a gap. The
    // user is told so and the panel stays as it was.
    if (m_aceptacion.Retenido()) {
        Dialogos::MsgBox(QStringLiteral("El comprobante ") + m_cabecera.numeroS +
                             m_cabecera.numero +
                             QStringLiteral(" ya fue numerado: no puede cancelarse, se registra "
                                            "con Aceptar."),
                         Dialogos::Icono::Exclamacion, kTitulo);
        return;
    }
    SesionFacturacion::RestauroNumeracion();
    // What a failed fiscal issue locked opens again.
    m_panelCabeza->setEnabled(true);
    for (int p = 0; p < m_tabs->count(); ++p)
        m_tabs->widget(p)->setEnabled(true);
    // When entering new vouchers, the first Cancel empties the form and waits for another
    // customer; a second one, with the customer blank, goes back to the list.
    if (s.ModoOperacion == QLatin1String("N") && !cliente->text().trimmed().isEmpty()) {
        s.CamposLimpio(m_cabecera);
        muestroCabecera();
        aplico(m_cabecera.habilitados);
        muestroImportes();
        cliente->setFocus();
        return;
    }
    muestroEntrada(false);
    if (m_listaCargada) {
        // Vouchers posted one after another were not shown in the list while the panel stayed
        // open, so it is refreshed now. After a cancelled modification nothing has changed and the
        // focus is enough.
        if (s.ModoOperacion == QLatin1String("N"))
            RutinasGrilla::RefrescoGrilla(estadoVisible());
        grillaVisible()->Vista()->setFocus();
    }
}

// Asks for the name, address and tax data of an occasional customer, one whose code starts with
// "99". The others return before any dialog opens. The dialog works on a separate record filled
// from the session's data, so what was entered before is offered again.
void FRMCtaCteClientes::PideDatos99()
{
    SesionCtaCteClientes &s = m_sesion;
    if (!s.PreparoOcasional())
        return;
    const QString codigo = s.clientes.NUMERO().trimmed();
    if (!codigo.startsWith(QLatin1String("99")))
        return;
    SesionCtaCteClientes::Ocasional &o = s.ocasional;
    DatosOcasional datos;
    datos.RazonSocial = o.razonSocial;
    datos.Direccion = o.domicilio;
    datos.Localidad = o.localidad;
    datos.CodPostal = o.codigoPostal;
    datos.Cuit = o.cuit;
    datos.IngrBrutos = o.ingresosBrutos;
    datos.Pais = o.pais;
    datos.Codigo = codigo;
    RutinasDorsel::PidoDatosOcasional(QStringLiteral("C"), datos);
    // The values are assigned by position, so their order must stay that of the fields in
    // Ocasional. Being texts, two that were swapped would still compile.
    o = {datos.RazonSocial, datos.Direccion,  datos.Localidad, datos.CodPostal,
         datos.Cuit,        datos.IngrBrutos, datos.Pais};
}

// Adds ("N"), modifies ("M"), deletes ("E") or clears ("C") retention lines. The double click, the
// keys and the context menu all come through here, so the grid, its totals and the focus are
// brought up to date in one place at the end, even when nothing changed.
void FRMCtaCteClientes::ProcesarRetenciones(const QString &operacion)
{
    ImportesCtaCte &m = m_sesion.importes;
    ArregloLineas &r = m.retenciones;
    const int actual = m_retenciones->FilaActual();
    if (operacion == QLatin1String("N") || operacion == QLatin1String("M")) {
        // A new retention goes to the first free line, wherever the cursor is; a modification goes
        // to the current one. If there is no such line the index falls outside the array and the
        // dialog is not opened.
        const int fila = operacion == QLatin1String("N") ? m.PrimeraRetencionLibre() : actual;
        if (fila >= 0 && fila < r.Filas()) {
            RutinasGenerales::LimpioParametros();
            auto &t = RutinasGenerales::ParametrosTexto;
            auto &n = RutinasGenerales::ParametrosNumero;
            QString tipo = r(fila, kRetTipo);
            QString jurisdiccion = r(fila, kRetJurisdiccion);
            // A blank line borrows the type and jurisdiction of the line above, which spares
            // typing when several retentions of one kind are entered in a row. The first line has
            // none above it; a new retention still without a type is offered as "G".
            if (r(fila, kRetNombre).trimmed().isEmpty() && fila > 0) {
                tipo = r(fila - 1, kRetTipo);
                jurisdiccion = r(fila - 1, kRetJurisdiccion);
            }
            if (operacion == QLatin1String("N") && tipo.trimmed().isEmpty())
                tipo = QStringLiteral("G");
            t[0] = tipo;
            t[1] = jurisdiccion;
            t[2] = r(fila, kRetCertificado);
            // Slots 3 and 4 have another meaning on the way back. Slot 3 goes in with the
            // customer's province and returns the name of the type; slot 4 goes in cleared and
            // returns the name of the jurisdiction. The values are copied before the slots are
            // cleared.
            t[3] = m_sesion.clientes.PROVINCIA();
            t[5] = r(fila, kRetRegimen);
            n[0] = RutinasGenerales::ConviertoNumero(r(fila, kRetImporteML));
            n[1] = RutinasGenerales::ConviertoNumero(r(fila, kRetImporteME));
            n[2] = m.cotizacion;
            Encontrado = false;
            Ventanas::AbroDialogo(this, QStringLiteral("FRMRetencionesCarga"));
            if (Encontrado) {
                ImportesCtaCte::Retencion k;
                k.tipo = t[0].trimmed();
                k.tipoNombre = t[3].trimmed();
                k.jurisdiccion = t[1].trimmed();
                k.jurisdiccionNombre = t[4].trimmed();
                k.certificado = t[2].trimmed();
                k.regimen = t[5].trimmed();
                k.importeML = n[0];
                k.importeME = n[1];
                // After adding, the cursor moves down so that the next retention can follow. On
                // the last line of the array, after a modification or when the line was not taken,
                // it stays where it is.
                if (m.PongoRetencion(fila, k) && operacion == QLatin1String("N") &&
                    fila + 1 < r.Filas())
                    m_retenciones->setFilaActual(fila + 1);
            }
            RutinasGenerales::LimpioParametros();
        }
    } else if (operacion == QLatin1String("E")) {
        RutinasSarvel::EliminoRenglonesGrilla(*m_retenciones, r, nullptr, QStringLiteral("N"));
    } else if (operacion == QLatin1String("C")) {
        // Clearing all the lines cannot be undone from here, so the question has No as its default
        // answer.
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar TODAS las Retenciones"),
                             Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            RutinasDorsel::PreparoGrillaRetenciones(r, *m_retenciones);
    }
    m_retenciones->Refresco();
    // The footer totals come from the lines, so they are added up again after the grid has been
    // refreshed.
    RutinasDorsel::TotalizoRetenciones(*m_retenciones, r);
    m_retenciones->Vista()->setFocus();
}

// Starts from the current header and replaces just what has an editable widget. That keeps the
// letter, the assigned number, the applied voucher, the balances and the enabling map, which a
// header built from nothing would lose. It changes no member: the caller assigns the result where
// it wants it.
CtaCteClientes::Cabecera FRMCtaCteClientes::leoCabecera() const
{
    Cabecera c = m_cabecera;
    const auto texto = [this](const char *n) { return control<QLineEdit>(n)->text(); };
    const auto combo = [this](const char *n) {
        return control<ComboMultiColumna>(n)->Valor().trimmed();
    };
    const auto moneda = [this](const char *n) {
        return control<ListaOpciones>(n)->ListIndex() == 1 ? QStringLiteral("E")
                                                           : QStringLiteral("L");
    };
    c.cliente = texto("TXTCliente");
    c.codigo = combo("COMCodMov");
    c.sucursal = combo("COMSucursal");
    c.condicion = combo("COMCondCompra");
    c.vendedor = combo("COMVendedor");
    c.operacion = combo("COMOperacion");
    c.fiscal = combo("COMFiscal");
    c.monedaOrigen = moneda("OPTMonedaO");
    c.monedaImpresion = moneda("OPTMonedaImp");
    c.cotizacion = control<EditNumero>("TXTCotizacion")->Valor();
    c.emision = control<EditFecha>("TXTFecEmision")->Valor();
    c.vencimiento = control<EditFecha>("TXTFecVto")->Valor();
    c.entrega = control<EditFecha>("TXTFecEntrega")->Valor();
    c.nroRealS = texto("TXTNroRealS");
    c.nroReal = texto("TXTNroReal");
    c.hastaNumero = texto("TXTHastaNumero");
    c.imputacion = texto("TXTImputacion");
    c.centroCostos = texto("TXTCCostos");
    c.areaNegocio = texto("TXTANegocio");
    c.remitoS = texto("TXTRemitoS");
    c.remito = texto("TXTRemito");
    c.pedidoS = texto("TXTPedidoS");
    c.pedido = texto("TXTPedido");
    c.referencia = texto("TXTReferencia");
    c.importeML = control<EditNumero>("TXTImporteML")->Valor();
    c.importeME = control<EditNumero>("TXTImporteME")->Valor();
    c.ordenPagoS = texto("TXTOrdenPagoS");
    c.ordenPago = texto("TXTOrdenPago");
    c.fechaOrdenPago = control<EditFecha>("TXTFecODP")->Valor();
    c.tipoExportacion = combo("COMTipoExportacion");
    c.incoterms = combo("COMIncoterms");
    c.despacho = texto("TXTDespacho");
    c.instalacion = texto("TXTPartida");
    return c;
}

// Shows the header, with the two balances. The total amounts are left out on purpose of this
// method's range: they belong to m_sesion.importes, and muestroImportes shows them, which is why
// most callers run both.
void FRMCtaCteClientes::muestroCabecera()
{
    const Cabecera &c = m_cabecera;
    const auto texto = [this](const char *n, const QString &v) {
        control<QLineEdit>(n)->setText(v);
    };
    const auto combo = [this](const char *n, const QString &v) {
        control<ComboMultiColumna>(n)->setValor(v);
    };
    const auto moneda = [this](const char *n, const QString &v) {
        control<ListaOpciones>(n)->setListIndex(v == QLatin1String("E") ? 1 : 0);
    };
    texto("TXTCliente", c.cliente);
    m_nombreCliente->setText(c.nombreCliente);
    combo("COMCodMov", c.codigo);
    // An empty branch does not blank the combo, so the one suggested or already chosen stays.
    if (!c.sucursal.isEmpty())
        combo("COMSucursal", c.sucursal);
    combo("COMCondCompra", c.condicion);
    combo("COMVendedor", c.vendedor);
    combo("COMOperacion", c.operacion);
    combo("COMFiscal", c.fiscal);
    moneda("OPTMonedaO", c.monedaOrigen);
    moneda("OPTMonedaImp", c.monedaImpresion);
    control<EditNumero>("TXTCotizacion")->setValor(c.cotizacion);
    control<EditFecha>("TXTFecEmision")->setValor(c.emision);
    control<EditFecha>("TXTFecVto")->setValor(c.vencimiento);
    control<EditFecha>("TXTFecEntrega")->setValor(c.entrega);
    texto("TXTNroRealS", c.nroRealS);
    texto("TXTNroReal", c.nroReal);
    texto("TXTHastaNumero", c.hastaNumero);
    texto("TXTImputacion", c.imputacion);
    texto("TXTCCostos", c.centroCostos);
    texto("TXTANegocio", c.areaNegocio);
    texto("TXTRemitoS", c.remitoS);
    texto("TXTRemito", c.remito);
    texto("TXTPedidoS", c.pedidoS);
    texto("TXTPedido", c.pedido);
    texto("TXTReferencia", c.referencia);
    texto("TXTOrdenPagoS", c.ordenPagoS);
    texto("TXTOrdenPago", c.ordenPago);
    control<EditFecha>("TXTFecODP")->setValor(c.fechaOrdenPago);
    combo("COMTipoExportacion", c.tipoExportacion);
    combo("COMIncoterms", c.incoterms);
    texto("TXTDespacho", c.despacho);
    texto("TXTPartida", c.instalacion);
    control<EditNumero>("TXTSaldoML")->setValor(c.saldoML);
    control<EditNumero>("TXTSaldoME")->setValor(c.saldoME);
    m_letra->setText(c.letra);
    // Before a number is assigned just the word shows; after it, for example, "Número
    // 0003-00000125".
    m_numero->setText(c.numero.isEmpty()
                          ? QStringLiteral("Número")
                          : QStringLiteral("Número ") + c.numeroS + QLatin1Char('-') + c.numero);
    m_aplicacion->setText(QStringLiteral("Aplicado ") + c.aplicadoS + QLatin1Char('-') +
                          c.aplicado);
    m_esquema->setVisible(c.esquema);
}

// Carries the session's map of names and flags over to the widgets. The map may be partial: a
// control that is not named keeps the state it had, except the Accept button, which has its own
// rule at the end.
void FRMCtaCteClientes::aplico(const QHash<QString, bool> &habilitados)
{
    // The groups first (the tab strip, the currency frame, every amount box of a currency), so
    // that what a step opens or closes one by one inside them stays so.
    const auto grupo = [&habilitados](const char *nombre, const std::function<void(bool)> &hago) {
        const QString n = QString::fromLatin1(nombre);
        if (habilitados.contains(n))
            hago(habilitados.value(n));
    };
    // The general page is left out of the loop, so it can still be reached while the others are
    // closed. On closing them it is brought forward, or the user would be left looking at a
    // disabled page.
    grupo("TabDatos", [this](bool si) {
        for (int p = 1; p < m_tabs->count(); ++p)
            m_tabs->setTabEnabled(p, si);
        if (!si)
            m_tabs->setCurrentIndex(0);
    });
    grupo("FRAMoneda", [this](bool si) {
        for (const char *n : {"OPTMonedaO", "OPTMonedaImp", "TXTCotizacion"})
            Control(QString::fromLatin1(n))->setEnabled(si);
    });
    for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
        grupo(m == Moneda::Local ? "TXTML" : "TXTME", [this, m](bool si) {
            for (int k = 0; k < kCamposImporte; ++k)
                Control(nombreImporte(m, k))->setEnabled(si);
        });
    // The names already dealt with, and the Accept button. They have to be skipped below because a
    // QHash has no fixed order: a group applied late would undo the boxes opened or closed one by
    // one.
    const QStringList grupos = {QStringLiteral("TabDatos"), QStringLiteral("FRAMoneda"),
                                QStringLiteral("TXTML"), QStringLiteral("TXTME"),
                                QStringLiteral("CMDAceptar2")};
    for (auto i = habilitados.cbegin(); i != habilitados.cend(); ++i) {
        const QString &nombre = i.key();
        if (grupos.contains(nombre))
            continue;
        const int pagina = nombre == QLatin1String("TabME")            ? 2
                           : nombre == QLatin1String("TabRetenciones") ? 3
                           : nombre == QLatin1String("TabExportacion") ? 4
                                                                       : -1;
        // Three names stand for a page of the tabs and are translated to its number; the rest are
        // controls. A name that belongs to none is passed over.
        if (pagina >= 0)
            m_tabs->setTabEnabled(pagina, i.value());
        else if (QWidget *c = Control(nombre))
            c->setEnabled(i.value());
    }
    // Two conditions are needed: the session's flag and a voucher that may be modified. A map
    // without the flag closes the button, so a new step must name it to keep Accept open.
    m_aceptar2->setEnabled(habilitados.value(QStringLiteral("CMDAceptar2"), false) &&
                           m_sesion.Modificable);
}

// Copies the session's amounts to the boxes of both currencies. The grids are bound to the arrays
// and need just a repaint, and the retentions' footer is added up again. Anything typed and not
// yet read with leoImportes is overwritten here.
void FRMCtaCteClientes::muestroImportes()
{
    const ImportesCtaCte &m = m_sesion.importes;
    for (int i = 0; i < kCamposImporte; ++i) {
        // The bytes made by toLatin1 live until the end of the whole statement, so the pointer is
        // good for the lookup. Storing it in a variable first would leave it dangling.
        control<EditNumero>(nombreImporte(Moneda::Local, i).toLatin1().constData())
            ->setValor(m.ml[std::size_t(i)]);
        control<EditNumero>(nombreImporte(Moneda::Extranjera, i).toLatin1().constData())
            ->setValor(m.me[std::size_t(i)]);
    }
    control<EditNumero>("TXTImporteML")->setValor(m.importeML);
    control<EditNumero>("TXTImporteME")->setValor(m.importeME);
    m_tasasML->Refresco();
    m_tasasME->Refresco();
    m_retenciones->Refresco();
    RutinasDorsel::TotalizoRetenciones(*m_retenciones, m.retenciones);
}

// The reverse of muestroImportes, to be called before any computation on the amounts. The rate and
// retention lines are not read, since the grids edit the session's arrays directly. The exchange
// rate and the origin currency are taken along because the amounts are computed with them.
void FRMCtaCteClientes::leoImportes()
{
    ImportesCtaCte &m = m_sesion.importes;
    for (int i = 0; i < kCamposImporte; ++i) {
        m.ml[std::size_t(i)] =
            control<EditNumero>(nombreImporte(Moneda::Local, i).toLatin1().constData())->Valor();
        m.me[std::size_t(i)] =
            control<EditNumero>(nombreImporte(Moneda::Extranjera, i).toLatin1().constData())
                ->Valor();
    }
    m.importeML = control<EditNumero>("TXTImporteML")->Valor();
    m.importeME = control<EditNumero>("TXTImporteME")->Valor();
    m.cotizacion = control<EditNumero>("TXTCotizacion")->Valor();
    m.monedaOrigen = control<ListaOpciones>("OPTMonedaO")->ListIndex() == 1 ? QStringLiteral("E")
                                                                            : QStringLiteral("L");
}

// Runs the chain of computations that a box starts when it is left: read, compute, show. The flag
// keeps a second box from starting its own chain if one is left while this one is still writing,
// which would compute on half-updated values.
void FRMCtaCteClientes::salgoDeImporte(Moneda moneda, int campo)
{
    if (m_pasando)
        return;
    m_pasando = true;
    leoImportes();
    m_sesion.importes.SalgoDeCampo(moneda, campo);
    muestroImportes();
    m_pasando = false;
}

// Completes the box being left with zeros to its length. The last number of a range is the
// exception: left blank, it takes the first number, so the voucher covers just one. The parameter
// hides the lookup method of the same name, hence the explicit this.
void FRMCtaCteClientes::alCompletarSucursal(QWidget *control, int largo)
{
    auto *caja = qobject_cast<QLineEdit *>(control);
    if (caja == nullptr)
        return;
    if (caja->objectName() == QLatin1String("TXTHastaNumero") && caja->text().trimmed().isEmpty())
        caja->setText(this->control<QLineEdit>("TXTNroReal")->text());
    else
        caja->setText(relleno(caja->text(), largo));
}

// Opens the perceptions dialog for one currency and takes its lines when it is accepted. While the
// flag is up another request returns at once, and it is lowered after the focus has moved on to
// the next control.
void FRMCtaCteClientes::abroPercepciones(Moneda moneda)
{
    if (m_abriendoPercepciones)
        return;
    m_abriendoPercepciones = true;
    RutinasGenerales::LimpioParametros();
    leoImportes();
    // The lines are handed over after the slots have been cleared and the boxes read, so the
    // dialog starts from the amounts on screen. In mode "M" it is told that the voucher is a
    // stored one.
    m_sesion.importes.EntregoPercepciones(moneda, m_sesion.ModoOperacion == QLatin1String("M"));
    Encontrado = false;
    // Until the supplier side registers the dialog, the lines stay as they were computed.
    if (Ventanas::AbroDialogo(this, QStringLiteral("FRMPercepciones")) && Encontrado) {
        m_sesion.importes.TomoPercepciones(moneda);
        muestroImportes();
    }
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::PasoSiguienteControl(this);
    m_abriendoPercepciones = false;
}

// Adapts the shared menu to the retentions: the fourth action becomes the one that removes them
// all, open just when the current line is in use, and the fifth is hidden. The answer goes to
// ProcesarRetenciones, and an empty one means the menu was dismissed.
void FRMCtaCteClientes::menuRetenciones()
{
    const int f = m_retenciones->FilaActual();
    const bool enUso = f >= 0 && f < m_sesion.importes.retenciones.Filas() &&
                       !m_sesion.importes.retenciones(f, kRetTipo).trimmed().isEmpty();
    const QString opcion = MenuABM::Muestro(QCursor::pos(), enUso, [enUso](QMenu &menu) {
        const QList<QAction *> a = menu.actions();
        a.at(3)->setText(QStringLiteral("Eliminar Todo"));
        a.at(3)->setEnabled(enUso);
        a.at(4)->setVisible(false);
    });
    if (!opcion.isEmpty())
        ProcesarRetenciones(opcion);
}

// The day a date field falls back on, both when Enter finds it empty and when an invalid date is
// refused. The list's limits take the customers' entry period, the issue date the working date,
// and the payment order the voucher's issue date; the due and delivery dates take today.
QDate FRMCtaCteClientes::fechaPropuesta(const QString &campo) const
{
    const PeriodoArea &p = DatosGenerales.PeriodoClientes;
    if (campo == QLatin1String("TXTDesde"))
        return p.IngresoDesde;
    if (campo == QLatin1String("TXTHasta"))
        return p.IngresoHasta;
    if (campo == QLatin1String("TXTFecEmision"))
        return DatosGenerales.FechaTrabajo;
    if (campo == QLatin1String("TXTFecODP"))
        return control<EditFecha>("TXTFecEmision")->Valor();
    return QDate::currentDate();
}

// Just records the column by which the dates will be compared. The list on screen does not change
// until the next "&Aceptar", when ArmoLista reads it. The current column is passed along as the
// one already chosen.
void FRMCtaCteClientes::menuFechas()
{
    m_columnaFecha = MenuABM::EligoColumnaFecha(QCursor::pos(),
                                                {{{"por Fecha de Emisión", "FECEMISION"},
                                                  {"por Fecha de Vencimiento", "FECVENC"},
                                                  {"por Fecha de Entrega", "FECENTREGA"}}},
                                                m_columnaFecha);
}

// Decides what Enter does on a control: move on, stay because the value was refused or a lookup
// opened, or leave the key to the control. The mouse lookups call it as well after a choice, so a
// code picked from a list goes through the same checks as a typed one.
EfectoEnter FRMCtaCteClientes::AlEnter(QWidget *control)
{
    if (control == nullptr)
        return EfectoEnter::Siguiente;
    const QString nombre = control->objectName();
    if (qobject_cast<QAbstractItemView *>(control) != nullptr)
        return EfectoEnter::DelControl;
    Encontrado = true;
    if (nombre == QLatin1String("TXTCliente")) {
        auto *cliente = qobject_cast<QLineEdit *>(control);
        const QPoint abajo = cliente->mapTo(this, QPoint(0, cliente->height()));
        // Text that is not a code may be the start of a name; the quick lookup then opens just
        // under the box, at its lower left corner in window coordinates, and the focus stays.
        if (RutinasGrilla::BuscoPorDescripcion(*this, m_estadoConsulta, QLatin1Char('C'), *cliente,
                                               QStringLiteral("CC"), abajo.x(), abajo.y()))
            return EfectoEnter::Queda;
        // The session works on a copy of the header, which is stored and shown afterwards even if
        // the customer was refused, so the panel reflects what the reading left.
        Cabecera c = leoCabecera();
        const bool bien = m_sesion.LeoCliente(c, true);
        m_cabecera = c;
        muestroCabecera();
        return bien ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    }
    if (nombre == QLatin1String("TXTImputacion")) {
        Cabecera c = leoCabecera();
        const bool bien = m_sesion.LeoImputacion(c);
        m_cabecera = c;
        muestroCabecera();
        aplico(c.habilitados);
        return bien ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    }
    // An empty date takes the day the field proposes.
    if (auto *fecha = qobject_cast<EditFecha *>(control);
        fecha != nullptr && !fecha->Valor().isValid()) {
        fecha->setValor(fechaPropuesta(nombre));
        return EfectoEnter::Siguiente;
    }
    if (nombre == QLatin1String("TXTCCostos") || nombre == QLatin1String("TXTANegocio")) {
        auto *caja = qobject_cast<QLineEdit *>(control);
        // Both readings fill in a description that this window does not show. The code is written
        // back to the box after the reading, and a refused one keeps the focus there.
        QString codigo = caja->text();
        QString descripcion;
        const bool bien = nombre == QLatin1String("TXTCCostos")
                              ? RutinasSarvel::LeoCentroCostos(codigo, descripcion, true)
                              : RutinasSarvel::LeoAreaNegocio(codigo, descripcion, true);
        caja->setText(codigo);
        return bien ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    }
    // An empty upper limit takes the lower one, so typing one code and pressing Enter twice lists
    // a single customer. This happens just on Enter; leaving the box another way keeps the range
    // open.
    if (nombre == QLatin1String("TXTDHCliente(1)") &&
        this->control<QLineEdit>("TXTDHCliente(1)")->text().trimmed().isEmpty()) {
        this->control<QLineEdit>("TXTDHCliente(1)")
            ->setText(this->control<QLineEdit>("TXTDHCliente(0)")->text());
        return EfectoEnter::Siguiente;
    }
    return m_datos->AlEnter(control);
}

// The window itself closes just from the list. With the entry panel visible the request counts as
// a Cancel, so typed data and vouchers held by the acceptance get their usual treatment.
void FRMCtaCteClientes::closeEvent(QCloseEvent *evento)
{
    if (m_panelEntrada->isVisible()) {
        // Escape and the close of the entry panel go back to the list first; a voucher held
        // keeps the window open until it is posted.
        CancelarEntrada();
        evento->ignore();
        return;
    }
    // The session is released and the choice of list is stored for this user; the constructor
    // reads it back under the same two names, so they must be changed together.
    m_sesion.Descargo();
    RutinasGenerales::GraboOpcionUsuario(QStringLiteral("Movimientos Clientes"),
                                         QStringLiteral("Ver Comprobantes"),
                                         control<QCheckBox>("CHKComprobantes")->isChecked());
    QWidget::closeEvent(evento);
}

// Handles what has no signal of its own: the right click on the date labels, dates refused on
// leaving, the focus entering amount boxes, and the keys of the grids. The order counts, since the
// date check looks at events of several kinds before the focus and key branches filter theirs.
// Returning true consumes the event; false lets the control have it.
bool FRMCtaCteClientes::eventFilter(QObject *objeto, QEvent *evento)
{
    const bool etiquetaFecha = objeto == m_lista->Etiqueta(QStringLiteral("TXTDesde")) ||
                               objeto == m_lista->Etiqueta(QStringLiteral("TXTHasta"));
    if (etiquetaFecha && evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton) {
        menuFechas();
        return true;
    }
    // The first function tells whether the focus is going to one of the cancel buttons, in which
    // case the user is not held back by a bad date. The second puts the proposed day in the field,
    // and for the payment order's date it also brings page 3 forward, where the field is.
    if (EntradaCuenta::FechaInvalida(
            *this, objeto, evento->type(),
            [this](const QWidget *destino) {
                return destino == m_cancelar2 || destino == control<QPushButton>("CMDCancelar");
            },
            [this](EditFecha &campo) {
                campo.setValor(fechaPropuesta(campo.objectName()));
                if (campo.objectName() == QLatin1String("TXTFecODP"))
                    m_tabs->setCurrentIndex(3);
            }))
        return false;
    if (evento->type() == QEvent::FocusIn) {
        // The foreign amounts entered with no total yet are first derived from the local ones.
        const auto *anterior = static_cast<QFocusEvent *>(evento);
        // The button's state says whether deriving makes sense: it is hidden when the origin is
        // foreign or the voucher is only consulted. isHidden is asked, and not isVisible, because
        // the latter would also be false whenever the button's page is not in front. Focus coming
        // back from a popup menu is left out, since the user had not left the box.
        auto *recalculo = control<QPushButton>("CMDRecalculoME");
        if (objeto->objectName().startsWith(QLatin1String("TXTME(")) &&
            anterior->reason() != Qt::PopupFocusReason &&
            control<EditNumero>("TXTME(7)")->Valor() == 0 && !recalculo->isHidden() &&
            recalculo->isEnabled())
            recalculo->click();
        for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
            if (objeto == Control(nombreImporte(m, kPercepcionIB))) {
                // After the focus has settled: the dialog moves it on when it closes.
                QTimer::singleShot(0, this, [this, m] { abroPercepciones(m); });
                return false;
            }
    }
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    if (objeto == m_retenciones->Vista()) {
        const int f = m_retenciones->FilaActual();
        const bool enUso = f >= 0 && f < m_sesion.importes.retenciones.Filas() &&
                           !m_sesion.importes.retenciones(f, kRetTipo).trimmed().isEmpty();
        // The grid's keys for the retentions: Enter opens the current line or starts a new one,
        // Insert always starts one, and Delete removes. They are consumed so that the table does
        // not act on them as well; other keys follow their normal course.
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ProcesarRetenciones(enUso ? QStringLiteral("M") : QStringLiteral("N"));
            return true;
        case Qt::Key_Insert:
            ProcesarRetenciones(QStringLiteral("N"));
            return true;
        case Qt::Key_Delete:
            ProcesarRetenciones(QStringLiteral("E"));
            return true;
        default:
            return QWidget::eventFilter(objeto, evento);
        }
    }
    for (GrillaArreglo *g : {m_tasasML, m_tasasME})
        if (objeto == g->Vista() && (tecla->key() == Qt::Key_I)) {
            // A tax-included amount on the line: split into its net.
            const Moneda m = g == m_tasasML ? Moneda::Local : Moneda::Extranjera;
            ArregloLineas &t =
                m == Moneda::Local ? m_sesion.importes.tasasML : m_sesion.importes.tasasME;
            const int fila = g->FilaActual();
            if (fila >= 0 && fila < t.Filas()) {
                leoImportes();
                // The taxed net cell is read as an amount with tax included and replaced by its
                // net. ActualizoTasa then runs as it does after typing in that cell, so the rest
                // of the line follows from the new net. The boxes are read first, to work with the
                // exchange rate and amounts on screen.
                t(fila, RutinasDorsel::kTasaGravado) =
                    m_sesion.importes.DesglosoTotal(m, fila, t(fila, RutinasDorsel::kTasaGravado));
                m_sesion.importes.ActualizoTasa(m, fila, RutinasDorsel::kTasaGravado);
                muestroImportes();
            }
            return true;
        }
    // The menu key opens the same menu as the right button. The other keys are offered to the
    // shared handler, which turns those it knows into a request for Procesar; the rest go on to
    // the grid.
    for (BrowseGrid *g : {m_tabla, m_unicos})
        if (objeto == g->Vista()) {
            if (tecla->key() == Qt::Key_Menu) {
                MenuLista(QCursor::pos());
                return true;
            }
            if (MenuABM::Tecla(*tecla, *g, [this](const QString &m) { Procesar(m); }))
                return true;
        }
    return QWidget::eventFilter(objeto, evento);
}
