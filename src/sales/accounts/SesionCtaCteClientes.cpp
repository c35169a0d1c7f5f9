/*
 * Carries the customer current account from its list to the voucher entry form. Free functions
 * build the list's filters, orders and context menu, while SesionCtaCteClientes keeps the records
 * and state of the voucher in hand. LeoMovimiento loads the chosen row into comprobante and
 * cuenta, and CamposPone or Nuevo then turns those records into a Cabecera, the form's values and
 * enabled controls. Continuar validates the header of a new voucher and opens the tabs, and
 * CambioPestania guards the moves between them. CamposPone relies on codigo, so LeoCodMovimiento
 * has to run before it. Descargo restores the numbering settings that Continuar may have changed.
 */
#include "SesionCtaCteClientes.h"

#include "Bloqueos.h"
#include "ClsCuentaCorriente.h"
#include "ClsMovfdosc.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ImpresoraFiscal.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelCuentas.h"
#include "RutinasSarvelTiposComprobante.h"
#include "SesionFacturacion.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <optional>

namespace CtaCteClientes {

namespace {

using SesionFacturacion::En;
using SesionFacturacion::EsUno;
using SesionFacturacion::InstalacionEs;

constexpr auto kErrorCta = Dialogos::Icono::Critico;
constexpr auto kInformacionCta = Dialogos::Icono::Informacion;

void avisoCta(const QString &texto, Dialogos::Icono icono = kInformacionCta)
{
    Dialogos::MsgBox(texto, icono, kTitulo);
}

const QString kEliminado = QStringLiteral("El movimiento fue eliminado o no puede ser leido, "
                                          "refresque la grilla para ver los nuevos cambios.");

// An empty PAIS is compared as a single blank, so a list takes in installations with no country
// set by naming " ".
bool enPaises(std::initializer_list<const char *> paises)
{
    return EsUno(DatosGenerales.PAIS.isEmpty() ? QStringLiteral(" ") : DatosGenerales.PAIS, paises);
}

// A row read with bound values on the main connection, errors reported by the caller: nothing
// when the database refused the read.
std::optional<Recordset> leoFilaCta(const QString &sentencia, const QVariantList &valores)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    // The connection is shared, so its error display is switched off for this read alone and put
    // back to whatever it was, on or off, before the result is examined.
    const bool mostrar = std::exchange(cn.MostrarErrores, false);
    cn.OpenRecordset(sentencia, valores, rst, cn.TipoDeCursor, cn.UbicacionCursor, kTitulo);
    cn.MostrarErrores = mostrar;
    // A query that finds no row is not a failure: it comes back as a recordset at Eof. Callers
    // therefore test both the optional and Eof before they touch a field.
    if (cn.Fallo() || rst.Fallo())
        return std::nullopt;
    return rst;
}

// Reads one ledger row by the five columns that identify it in the list: customer, head number and
// code, applied number and code.
std::optional<Recordset> filaLibro(const FilaLista &f)
{
    return leoFilaCta(QStringLiteral("SELECT * FROM CTACLI WHERE CLIENTE=? AND CABEZA=? AND "
                                     "CODCABEZA=? AND APLICADO=? AND CODAPLICAD=?"),
                      {f.cliente, f.cabeza, f.codCabeza, f.aplicado, f.codAplicado});
}

std::optional<Recordset> filaComprobante(const FilaLista &f)
{
    return leoFilaCta(QStringLiteral("SELECT * FROM CTACLICOMP WHERE CLIENTE=? AND "
                                     "NROINTERNO=? AND CODIGO=?"),
                      {f.cliente, f.nroInterno, f.codigo});
}

// Splits a stored number into branch and number: "000100001234" gives "0001" with sucursal true
// and "00001234" with it false. A blank number gives two empty halves.
QString mitad(const QString &numero, bool sucursal)
{
    return sucursal ? numero.left(4).trimmed() : numero.mid(4).trimmed();
}

} // namespace

// Pads the upper bound with "z" to the code length, so "12" with length 5 becomes "12zzz" and
// takes in the longer codes that begin with 12. An empty bound becomes all z, which leaves the
// range open at the top.
QString HastaDeRango(const QString &hasta, int largoCodigo)
{
    const QString h = hasta.trimmed();
    // A bound already as long as the code is cut to that length. The minimum of 1 keeps a zero or
    // negative length from reaching left().
    if (h.size() >= largoCodigo)
        return h.left(std::max(largoCodigo, 1));
    return h + QString(largoCodigo - h.size(), QLatin1Char('z'));
}

Condicion WhereLista(const RangoLista &rango, int largoCodigo, bool libro)
{
    Condicion w;
    // The customer range puts its own values in w.valores first. The date values are gathered
    // apart and appended at the end, since the order of the values has to match the order of the
    // question marks in the text.
    w.texto = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CLIENTE"), rango.desde.trimmed(),
                                               HastaDeRango(rango.hasta, largoCodigo), QString(),
                                               w.valores);
    QStringList fechas;
    QVariantList valores;
    const QString columna = rango.columnaFecha;
    // Either date may be missing: an invalid one adds neither condition nor value, and both bounds
    // include the day itself.
    if (rango.fechaDesde.isValid()) {
        fechas << columna + QStringLiteral(">=?");
        valores << rango.fechaDesde;
    }
    if (rango.fechaHasta.isValid()) {
        fechas << columna + QStringLiteral("<=?");
        valores << rango.fechaHasta;
    }
    if (fechas.isEmpty())
        return w;
    QString condicion;
    // Joining with " AND CE." qualifies the second condition too, giving CE.FECENTREGA>=? AND
    // CE.FECENTREGA<=?. EXISTS filters the ledger rows without multiplying them, as a join might.
    if (libro && columna == QLatin1String("FECENTREGA")) {
        // The delivery date is the voucher's: the row's own voucher carries it.
        condicion = QStringLiteral("EXISTS (SELECT 1 FROM CTACLICOMP CE WHERE "
                                   "CE.CLIENTE=CTACLI.CLIENTE AND CE.NROINTERNO=CTACLI.NROINTERNO "
                                   "AND CE.CODIGO=CTACLI.CODAPLICAD AND CE.") +
                    fechas.join(QStringLiteral(" AND CE.")) + QLatin1Char(')');
    } else {
        condicion = fechas.join(QStringLiteral(" AND "));
    }
    // The range text may have come back empty, and then the dates open the WHERE themselves
    // instead of continuing it.
    w.texto += (w.texto.trimmed().isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
               condicion;
    w.valores += valores;
    return w;
}

// Sorts by the same five columns filaLibro searches by, so the rows applied to one head come out
// next to each other.
QString OrdenLibro()
{
    return QStringLiteral(" ORDER BY CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD");
}

// Newest vouchers first, either within each customer or across all of them. The number and code
// settle the order of vouchers issued on the same day.
QString OrdenComprobantes(bool conCliente)
{
    return conCliente ? QStringLiteral(" ORDER BY CLIENTE,FECEMISION DESC,NROINTERNO,CODIGO")
                      : QStringLiteral(" ORDER BY FECEMISION DESC,CLIENTE,NROINTERNO,CODIGO");
}

// Narrows a copy of the list's condition, so the caller can reuse the original when the user
// switches a filter off.
Condicion WhereLibro(const Condicion &lista, bool soloCabezas, bool soloConSaldo)
{
    Condicion w = lista;
    const auto agrego = [&w](const QString &condicion) {
        w.texto +=
            (w.texto.trimmed().isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
            condicion;
    };
    if (soloCabezas) {
        // The placeholder and its value are added together, at the end of both text and list,
        // which keeps them aligned with what WhereLista left.
        agrego(QStringLiteral("APLICADO=?"));
        w.valores << kSinAplicar;
    }
    if (soloConSaldo)
        agrego(ClsCtacli::CondicionSaldoAbierto(DatosGenerales.DecimalImporte));
    return w;
}

// Tells whether a voucher has lines to show, and under which letter. Position 22 of the movement
// code's table entry picks the place to look: ITCABEZA when it is filled, the ClsMovfdosc
// movements when it is blank. A blank customer or an unknown code gives an empty Detalle without a
// message.
Detalle HayDetalles(const QString &cliente, const QString &nroInterno, const QString &codigo,
                    const QString &letra, const QDate &emision)
{
    Detalle d;
    if (cliente.trimmed().isEmpty())
        return d;
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed());
    if (f.isEmpty())
        return d;
    if (!En(f, 22).trimmed().isEmpty()) {
        // Set before the read, so items says where the lines would be even when hay turns out
        // false.
        d.items = true;
        d.letra = letra;
        const std::optional<Recordset> rst =
            leoFilaCta(QStringLiteral("SELECT FECEMISION FROM ITCABEZA WHERE FECEMISION=? AND "
                                      "CODMOV=? AND NROCOMP=? AND LETRA=?"),
                       {emision, codigo, nroInterno, letra});
        // A refused read is told to the user and answered with a blank Detalle, dropping the items
        // mark and letter set above.
        if (!rst) {
            avisoCta(kEliminado);
            return {};
        }
        d.hay = !rst->Eof();
        return d;
    }
    const std::optional<QString> letraMovimiento = ClsMovfdosc::LetraDelComprobante(
        *ConexionGestion, emision, codigo, nroInterno, letra, kTitulo);
    if (!letraMovimiento) {
        avisoCta(kEliminado);
        return {};
    }
    // An empty letter means no movement was found: the letter falls back to "F" while hay stays
    // false, so the fallback alone must not be taken as proof of lines.
    d.letra = letraMovimiento->isEmpty() ? QStringLiteral("F") : *letraMovimiento;
    d.hay = !letraMovimiento->isEmpty();
    return d;
}

// Builds the context menu for a row and returns its detail data through detalle. With no row only
// "Nuevo" is switched on here. Whatever depends on the row is decided from fresh reads, since the
// list may be older than the database.
Menu ArmoMenu(const FilaLista *fila, const QString &opciones, const Marcas &marcas,
              Detalle &detalle)
{
    Menu m;
    const char *titulos[] = {"Nuevo",
                             "Eliminar",
                             "Modificar",
                             "Aplicar",
                             "Reaplicar",
                             "Reaplicación Múltiple",
                             "Renumerar",
                             "Anular",
                             "-",
                             "Marcar Cabezas",
                             "Marcar Negativos",
                             "Mostrar Sólo Cabezas",
                             "Mostrar Detalle",
                             "Mostrar Sólo con Saldos",
                             "Imagenes o Adjuntos"};
    const char *codigos[] = {"N", "E",  "M",  "C",  "I",  "6",  "7", "8",
                             "",  "10", "11", "12", "13", "14", "15"};
    // Titles and codes are paired by index and the loop runs to the size of Menu, so an entry
    // added or moved has to change in both arrays, and in the indexes used below.
    for (std::size_t i = 0; i < m.size(); ++i) {
        m[i].titulo = QString::fromUtf8(titulos[i]);
        m[i].codigo = QString::fromLatin1(codigos[i]);
    }
    // Barring option 3 does not take the entry away: it is renamed "Consultar" and is still
    // enabled further down for a row.
    const bool barrada3 = SesionFacturacion::Barrada(opciones, 3);
    if (barrada3)
        m[2].titulo = QStringLiteral("Consultar");
    m[0].habilitado = true;
    detalle = {};
    // With no row the menu is laid out as for the ledger. Applying, reapplying, marking and the
    // two ledger filters are hidden for a row of the voucher list.
    const bool libro = fila == nullptr || fila->libro;
    for (const int i : {3, 4, 5, 9, 10, 11, 13})
        m[std::size_t(i)].visible = libro;
    m[9].marcado = marcas.cabezas;
    m[10].marcado = marcas.negativos;
    m[11].marcado = marcas.soloCabezas;
    m[13].marcado = marcas.soloConSaldo;
    // Leaves before any database read; the check marks are already set, and detalle was cleared
    // above so nothing of an earlier row lingers in it.
    if (fila == nullptr || fila->Vacia())
        return m;

    // A voucher with applications can be neither deleted nor reapplied, so one answer serves
    // entries 1, 4 and 5.
    const bool libre = !RutinasSarvel::TieneAplicaciones(QStringLiteral("C"), fila->cliente,
                                                         fila->nroInterno, fila->Codigo());
    m[1].habilitado = libre;
    m[2].habilitado = true;
    m[6].habilitado = DatosGenerales.VariosPre == QLatin1String("N");
    for (const int i : {9, 10, 11, 13, 14})
        m[std::size_t(i)].habilitado = true;
    if (libro) {
        m[4].habilitado = m[5].habilitado = libre;
        const std::optional<Recordset> r = filaLibro(*fila);
        const bool existe = r && !r->Eof();
        // Applying needs an unapplied head, marked by kSinAplicar in APLICADO, that has no
        // annulment date. The row must still exist, which is why existe is tested before any field
        // is read.
        m[3].habilitado = existe && fila->aplicado == kSinAplicar &&
                          r->Fields(QStringLiteral("FECANULACION")).isNull();
        // The checks are ordered so that the record is passed on only once it is known to be there
        // and option 12 is not barred.
        m[7].habilitado = existe && !SesionFacturacion::Barrada(opciones, 12) &&
                          RutinasSarvel::VerificoSinAplicaciones(QStringLiteral("C"), *r);
    } else {
        const std::optional<Recordset> r = filaComprobante(*fila);
        m[7].habilitado = r && !r->Eof() && !SesionFacturacion::Barrada(opciones, 12) &&
                          RutinasSarvel::VerificoComprobanteLibre(QStringLiteral("C"), *r);
    }
    // This lookup may put the removed-row message on screen while the menu is being built, because
    // HayDetalles reports its own read failures.
    detalle =
        HayDetalles(fila->cliente, fila->Interno(), fila->Codigo(), fila->letra, fila->emision);
    m[12].habilitado = detalle.hay;
    return m;
}

SesionCtaCteClientes::SesionCtaCteClientes(SesionFacturacion::Servicios servicios)
    : m_servicios(std::move(servicios))
{
    // The four records share one connection, so what one of them reads or writes belongs to the
    // same session as the rest.
    for (RegistroBase *r :
         std::initializer_list<RegistroBase *>{&comprobante, &cuenta, &clientes, &vendedor})
        r->setConexionActiva(Gestion());
}

SesionCtaCteClientes::~SesionCtaCteClientes() = default;

// Fills the occasional customer data once for each voucher. The flag makes later calls return
// false and leave the data alone, so what was typed there is not overwritten; CamposLimpio and
// Continuar lower it again.
bool SesionCtaCteClientes::PreparoOcasional()
{
    if (DatosOcasionalPedidos)
        return false;
    const ClsClientes &k = clientes;
    ocasional = {k.RAZONSOC().trimmed(),  k.DIRECCION().trimmed(), k.LOCALIDAD().trimmed(),
                 k.CODPOSTAL().trimmed(), k.Cuit().trimmed(),      k.IGRBRT().trimmed(),
                 k.PAISENT().trimmed()};
    // When modifying, the name and the two tax numbers come from the voucher as it was issued,
    // while the address fields stay those of the customer's record.
    if (ModoOperacion == QLatin1String("M")) {
        ocasional.razonSocial = comprobante.RAZSOCIAL().trimmed();
        ocasional.cuit = comprobante.Cuit().trimmed();
        ocasional.ingresosBrutos = comprobante.INGBRT().trimmed();
    }
    DatosOcasionalPedidos = true;
    return true;
}

// Loads the string that Barrada and the permission check in Continuar look into, so it has to run
// before either of them.
void SesionCtaCteClientes::LeoOpciones()
{
    QString usuario;
    OpcionesBloqueadas =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("CC"), PerfilUsuario);
}

bool SesionCtaCteClientes::Barrada(int posicion) const
{
    return SesionFacturacion::Barrada(OpcionesBloqueadas, posicion);
}

// Loads the voucher and ledger records of a list row. A voucher row starts from the voucher and
// looks for its head; a ledger row starts from the ledger and follows it to its voucher. The mode
// in ModoOperacion must be set beforehand, as it changes what counts as success.
bool SesionCtaCteClientes::LeoMovimiento(const FilaLista &fila)
{
    // A row another workstation removed meanwhile is said once and nothing of it is kept, so
    // that no step works on what an earlier read left in the records.
    const auto perdido = [this] {
        comprobante.Limpiar();
        cuenta.Limpiar();
        avisoCta(kEliminado);
        return false;
    };
    if (!fila.libro) {
        if (!comprobante.Leer(fila.cliente, fila.nroInterno, fila.codigo))
            return perdido();
        // Mode "A" needs a real ledger row to apply against, so the result of the read is returned
        // as it is and no substitute is built.
        if (ModoOperacion == QLatin1String("A"))
            return cuenta.LeerPorInterno(comprobante.CLIENTE(), comprobante.NROINTERNO(),
                                         comprobante.CODIGO(), true);
        if (cuenta.LeerPorInterno(comprobante.CLIENTE(), comprobante.NROINTERNO(),
                                  comprobante.CODIGO()))
            return true;
        // No head row: one built from the voucher, for showing only.
        const ClsCtaclicomp &k = comprobante;
        ClsCtacli &c = cuenta;
        // Cleared first, so columns not copied below are blank instead of keeping values from a
        // previous row.
        c.Limpiar();
        c.setCLIENTE(k.CLIENTE());
        c.setCabeza(k.NROINTERNO());
        c.setCODCABEZA(k.CODIGO());
        // The built row is a head: APLICADO holds the unapplied mark, and both codes are the
        // voucher's own.
        c.setAPLICADO(kSinAplicar);
        c.setCODAPLICAD(k.CODIGO());
        c.setCONDCOMPRA(k.CONDCOMPRA());
        c.setFECEMISION(k.FECEMISION());
        c.setFECVENC(k.FECVENC());
        c.setFECALTA(k.FECALTA());
        c.setFECANULACION(k.FECANULACION());
        c.setFECMOD(k.FECMOD());
        c.setFECTRANS(k.FECTRANS());
        c.setLetra(k.Letra());
        c.setMONEDAORIG(k.MONEDAORIG());
        c.setNROINTERNO(k.NROINTERNO());
        c.setNroReal(k.NroReal());
        c.setNROREALCLI(k.NROREALCLI());
        c.setRAZSOCIAL(k.RAZSOCIAL());
        c.setREFERENCIA(k.REFERENCIA());
        c.setSigno(k.Signo());
        c.setSIGNOSALDO(k.SIGNOSALDO());
        c.setTOTALML(k.TOTALML());
        c.setTOTALME(k.TOTALME());
        c.setUSOINTERNO(k.USOINTERNO());
        c.setUSRMOD(k.USRMOD());
        c.setUSUARIO(k.USUARIO());
        c.setVendedor(k.Vendedor());
        c.setCotizacion(k.Cotizacion());
        c.setXFILLER(k.XFILLER());
        // With no ledger row to take a balance from, the whole total is shown as open, with its
        // sign: a total of 1000 with Signo 1 and SIGNOSALDO -1 gives -1000.
        c.setSALDOML(k.TOTALML() * k.Signo() * k.SIGNOSALDO());
        c.setSALDOME(k.TOTALME() * k.Signo() * k.SIGNOSALDO());
        return true;
    }
    if (!cuenta.Leer(fila.cliente, fila.cabeza, fila.codCabeza, fila.aplicado, fila.codAplicado))
        return perdido();
    // The voucher of a ledger row is found by the row's NROINTERNO and CODAPLICAD, not by its
    // head, so an application brings its own voucher and not the one it was applied to.
    if (!comprobante.Leer(cuenta.CLIENTE(), cuenta.NROINTERNO(), cuenta.CODAPLICAD()))
        return perdido();
    return true;
}

// Cuts the movement code's table entry into its fields by fixed position. The fields are gathered
// in a local and assigned to codigo at the end, so an unknown code leaves the previous one in
// place.
bool SesionCtaCteClientes::LeoCodMovimiento(const QString &codigoMovimiento)
{
    const QString f =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigoMovimiento.trimmed());
    if (f.isEmpty()) {
        avisoCta(QStringLiteral("Codigo de Movimiento Inexistente"));
        return false;
    }
    CodigoMovimiento k;
    k.descripcion = En(f, 1, 15);
    k.tipo = En(f, 16, 2);
    k.numerador = En(f, 19).toInt();
    // These five types are given no print format whatever the table says, so the checks in
    // Continuar that look for a format pass them by.
    k.formato = EsUno(k.tipo, {"RC", "DC", "TQ", "FR", "RR"}) ? QString() : En(f, 21).trimmed();
    k.mueveStock = En(f, 22).trimmed();
    // The commission mark sits at position 28 for RC and RR and at position 27 for the other
    // types.
    k.calculaComision = EsUno(k.tipo, {"RC", "RR"}) ? En(f, 28).trimmed() : En(f, 27).trimmed();
    k.diferenciaPrecio = En(f, 39);
    k.grupoFacturas = En(f, 40);
    k.moneda = En(f, 48);
    k.noDiscriminaIva = En(f, 49);
    k.signo = En(f, 60);
    codigo = k;
    return true;
}

// Reads the customer and derives the letter, tax rates, account holder and credit figures. With
// copio the customer's defaults also go into the header; the calls made for a stored voucher, for
// Nuevo and for Continuar pass false, so values already chosen are kept.
bool SesionCtaCteClientes::LeoCliente(Cabecera &c, bool copio)
{
    Encontrado = false;
    QString numero = c.cliente;
    if (!RutinasDorsel::BuscoCodigoEntidad(clientes, numero, true)) {
        c.nombreCliente.clear();
        return false;
    }
    c.cliente = numero;
    ClsClientes &k = clientes;
    c.nombreCliente = k.RAZONSOC().trimmed();
    if (copio) {
        c.vendedor = k.Vendedor().trimmed();
        c.codigo = k.CODFACT().trimmed();
        c.condicion = k.CONDVTA().trimmed();
        MonedaEmisionCliente = k.MonEmision().trimmed();
        // "O" follows the currency of origin already in the header, "E" prints in E, and anything
        // else, blank included, prints in L.
        c.monedaImpresion = MonedaEmisionCliente == QLatin1String("O")   ? c.monedaOrigen
                            : MonedaEmisionCliente == QLatin1String("E") ? QStringLiteral("E")
                                                                         : QStringLiteral("L");
        c.tipoExportacion = k.TIPOEXPORTACION().trimmed();
        c.incoterms = k.INCOTERMS().trimmed();
    }
    QString funcion;
    RutinasSarvel::LeoProvincia(k.PROVINCIA().trimmed(), NombreProvincia, funcion);
    // Emptied before the read, so no letter or rate of the previous customer remains. The
    // province's funcion is passed on to LeoImpuesto, and the text it holds after that call is
    // what line positions 16 and 17 are read from.
    m_letras = {};
    m_tasas = {};
    RutinasSarvel::LeoImpuesto(QStringLiteral("C") + k.IMPUESTO().left(2), LetraComprobante,
                               m_letras, m_tasas, true, funcion);
    CondicionIvaAfip = En(funcion, 16, 2);
    c.letra = LetraComprobante;
    // These two replace entries of the rates just read, so they must come after LeoImpuesto. The
    // second is stored negative, so 50 becomes -0.5, and a zero leaves the rate as it was read.
    m_tasas[2][4] = k.PERCEPIVA() / 100.0;
    if (k.IVALIBERAD() != 0)
        m_tasas[2][2] = -(k.IVALIBERAD() / 100.0);

    const QString holder = k.NUMCTACTE().trimmed();
    ClienteReal = k.NUMERO().trimmed();
    // A customer without NUMCTACTE is its own account holder. When the holder is someone else,
    // esquema is true and the credit belongs to that holder.
    ClienteCuenta = holder.isEmpty() ? ClienteReal : holder;
    c.esquema = ClienteCuenta != ClienteReal;
    // Takes the limit from whatever record clientes holds at that moment, so the holder must be
    // loaded before the call. The accumulators go to zero first so that nothing carries over from
    // the last customer.
    const auto credito = [this](const QString &titular) {
        LimiteCredito = clientes.IMPCREDITO();
        QDate hoy = QDate::currentDate();
        SaldoCreditoML = SaldoCreditoME = ValoresCreditoML = ValoresCreditoME = 0;
        RutinasDorsel::CalculoSaldosCredito(titular, LimiteCredito, DatosGenerales.Credito,
                                            SaldoCreditoML, SaldoCreditoME, hoy, ValoresCreditoML,
                                            ValoresCreditoME);
    };
    if (c.esquema) {
        // The holder's record borrows the place of the customer's. The customer is read again
        // afterwards, also when the holder is missing, because later steps take vendor,
        // percepciones and e-mail from clientes.
        if (!clientes.Leer(ClienteCuenta)) {
            avisoCta(QStringLiteral("Cliente de Cuenta Corriente Inexistente"), kErrorCta);
            clientes.Leer(ClienteReal);
            Encontrado = false;
            return false;
        }
        credito(ClienteCuenta);
        clientes.Leer(ClienteReal);
    } else {
        credito(ClienteReal);
    }
    // Scaled after the balances are worked out, so CalculoSaldosCredito receives the limit as
    // stored: 1000 with a MontoCred of 1.2 ends as 1200.
    LimiteCredito = RutinasGenerales::RedondeoImportes(LimiteCredito * DatosGenerales.MontoCred);
    Encontrado = true;
    return true;
}

// Reads the sale condition and then works out the due date. It overwrites vencimiento unless the
// condition is manual, so a stored due date has to be set after this call.
void SesionCtaCteClientes::LeoCondCompra(Cabecera &c)
{
    condicion = {};
    if (!c.condicion.trimmed().isEmpty()) {
        QString nombre, marca, f;
        RutinasSarvel::LeoCondicion(c.condicion.trimmed(), nombre, marca, false, f);
        if (Encontrado) {
            condicion.nombre = En(f, 1, 30).trimmed();
            const QString saldo = En(f, 31);
            condicion.saldoCero = saldo.trimmed().isEmpty() ? QStringLiteral("N") : saldo;
            condicion.noControlaCredito = En(f, 36);
            condicion.vencimientoManual = En(f, 37);
            // Three instalments, eight positions apart: the days start at 46, 54 and 62 with three
            // characters, and the percentages at 49, 57 and 65 with five.
            for (int i = 1; i <= 3; ++i) {
                condicion.dias[std::size_t(i - 1)] =
                    RutinasGenerales::ConviertoNumeroPunto(En(f, 38 + 8 * i, 3));
                condicion.porcentajes[std::size_t(i - 1)] =
                    RutinasGenerales::ConviertoNumeroPunto(En(f, 41 + 8 * i, 5));
            }
            if (condicion.vencimientoManual != QLatin1String("S"))
                condicion.diasCondicion = RutinasDorsel::MaximoDiasCuotas(c.condicion.trimmed());
        }
    }
    CalculaFecVto(c);
}

// Due date from the issue date: with 30 days, 1 March gives 31 March. A manual condition leaves
// the date already in the header. With no condition, mode "M" takes the issue date itself.
void SesionCtaCteClientes::CalculaFecVto(Cabecera &c) const
{
    if (!c.condicion.trimmed().isEmpty()) {
        if (condicion.vencimientoManual != QLatin1String("S"))
            c.vencimiento = c.emision.addDays(condicion.diasCondicion);
        return;
    }
    c.vencimiento = ModoOperacion == QLatin1String("M")
                        ? c.emision
                        : c.emision.addDays(condicion.diasCondicion);
}

// RC, DC, FR and RR take the rate of the issue date in any case. The other types do so only when
// unapplied; one applied to a voucher keeps the rate Nuevo copied from it.
void SesionCtaCteClientes::LeoCotizacion(Cabecera &c) const
{
    if (!EsUno(codigo.tipo, {"RC", "DC", "FR", "RR"}) && c.aplicado != QLatin1String("00000000"))
        return;
    double primera = 0, segunda = 0;
    QString f;
    RutinasSarvel::BuscoCotizacionFecha(c.emision.toString(QStringLiteral("yyyyMMdd")), primera,
                                        segunda, f);
    c.cotizacion = primera;
}

bool SesionCtaCteClientes::LeoImputacion(Cabecera &c)
{
    // A blank account is valid: it empties the cost centre and business area and closes both
    // boxes.
    if (c.imputacion.trimmed().isEmpty()) {
        c.centroCostos.clear();
        c.areaNegocio.clear();
        c.Habilito(QStringLiteral("TXTCCostos"), false);
        c.Habilito(QStringLiteral("TXTANegocio"), false);
        return true;
    }
    const RutinasSarvel::CuentaContable k = RutinasSarvel::LeoCuentaContable(c.imputacion);
    // A rejected account returns before anything changes, so the header keeps its previous centre,
    // area and enabled boxes.
    if (!k.Ok) {
        avisoCta(QStringLiteral("No Existe la Cuenta o es No Imputable."));
        return false;
    }
    // Each box opens only when the account demands it. One it does not demand is emptied too, so
    // no value stays behind in a closed box.
    const bool centro = k.ExigeCentro == QLatin1String("S");
    const bool area = k.ExigeArea == QLatin1String("S");
    if (!centro)
        c.centroCostos.clear();
    if (!area)
        c.areaNegocio.clear();
    c.Habilito(QStringLiteral("TXTCCostos"), centro);
    c.Habilito(QStringLiteral("TXTANegocio"), area);
    return true;
}

// Brings the form and the session's voucher state back to the start of an entry. The records
// comprobante and cuenta are not touched, which lets Nuevo take values from them after calling
// this.
void SesionCtaCteClientes::CamposLimpio(Cabecera &c)
{
    // The enabled controls are kept across the reset, since a fresh Cabecera would lose the state
    // of those not named in the two lists below.
    const QHash<QString, bool> antes = c.habilitados;
    c = Cabecera{};
    c.habilitados = antes;
    c.entrega = c.vencimiento = QDate::currentDate();
    c.emision = DatosGenerales.FechaTrabajo;
    importes.Limpio();
    DatosOcasionalPedidos = ReciboReaplicado = false;
    condicion = {};
    CodigoCabeza.clear();
    CaiComprobante.clear();
    NumeroAplicado.clear();
    ConceptoLeido.clear();
    CaiLeido.clear();
    ControlComprobante.clear();
    TasasLeidas.clear();
    VencimientoCaiLeido = {};
    NumeroControlImpresion.clear();
    CantidadReimpresiones = 0;
    ComentarioCliente.clear();
    LineasLeyenda.clear();
    MotivoComprobante = QStringLiteral("00");
    MonedaEmisionCliente = QStringLiteral("L");
    importes.datos.percepcionIvaAplicado = 0;
    double primera = 0, segunda = 0;
    QString f;
    // The header starts with the rate of the working date; importes gets the same figure so that
    // both convert alike.
    RutinasSarvel::BuscoCotizacionFecha(c.emision.toString(QStringLiteral("yyyyMMdd")), primera,
                                        segunda, f);
    c.cotizacion = primera;
    importes.cotizacion = primera;
    for (const char *abierto :
         {"FRAMoneda", "TXTFecEmision", "OPTMonedaO", "OPTMonedaImp", "TXTCliente", "PNLCabeza",
          "COMCondCompra", "COMOperacion", "TXTCotizacion", "CMDRecalculoML", "CMDRecalculoME",
          "CMDCancelar2", "TXTCCostos", "TXTANegocio"})
        c.Habilito(QString::fromLatin1(abierto), true);
    for (const char *cerrado :
         {"TabDatos", "CMDAceptar2", "TXTNroRealS", "TXTNroReal", "TXTHastaNumero"})
        c.Habilito(QString::fromLatin1(cerrado), false);
    c.Habilito(QStringLiteral("COMFiscal"), enPaises({" ", "P", "C"}));
}

// Fills the header and the amounts from the records LeoMovimiento loaded. It expects codigo to
// match the voucher already, because the type decides which fields are emptied.
bool SesionCtaCteClientes::CamposPone(Cabecera &c)
{
    const ClsCtaclicomp &k = comprobante;
    const ClsCtacli &l = cuenta;
    // The voucher may sit in the account of another holder; NROREALCLI then names the customer it
    // was made for, and that is the one shown.
    c.cliente = k.NROREALCLI().trimmed().isEmpty() ? k.CLIENTE() : k.NROREALCLI().trimmed();
    if (!LeoCliente(c, false))
        return false;
    CodigoCabeza = l.CODCABEZA();
    // On a head, Cabeza is the row's own number and the applied number shows as zeros. On an
    // application, APLICADO is its own number and Cabeza the voucher it is applied to: Cabeza
    // "000100000045" with APLICADO "000100000099" shows number 0001-00000099 applied to
    // 0001-00000045.
    const bool cabeza = l.APLICADO() == kSinAplicar;
    const QString numero = cabeza ? l.Cabeza() : l.APLICADO();
    c.numeroS = numero.left(4);
    c.numero = numero.mid(4);
    c.aplicadoS = cabeza ? QStringLiteral("0000") : l.Cabeza().left(4);
    c.aplicado = cabeza ? QStringLiteral("00000000") : l.Cabeza().mid(4);
    c.codigo = l.CODAPLICAD();
    // Overrides the letter LeoCliente has just derived, so the voucher keeps the one it was issued
    // with even if the customer's tax status has changed.
    c.letra = LetraComprobante = k.Letra();
    c.nroRealS = mitad(k.NroReal(), true);
    c.nroReal = mitad(k.NroReal(), false);
    c.hastaNumero = k.HASTAFAC().trimmed();
    c.sucursal = c.nroRealS;
    c.condicion = k.CONDCOMPRA().trimmed();
    c.operacion = k.OPERACION().trimmed();
    c.monedaImpresion = k.MONEDAIMP();
    c.monedaOrigen = l.MONEDAORIG();
    c.entrega = k.FECENTREGA();
    c.emision = k.FECEMISION();
    c.pedidoS = mitad(k.PEDIDO(), true);
    c.pedido = mitad(k.PEDIDO(), false);
    c.remitoS = mitad(k.REMITO(), true);
    c.remito = mitad(k.REMITO(), false);
    c.referencia = k.REFERENCIA().trimmed();
    if (EsUno(codigo.tipo, {"RC", "DC", "FR", "RR"})) {
        c.condicion.clear();
        c.operacion.clear();
        c.Habilito(QStringLiteral("COMCondCompra"), false);
        c.Habilito(QStringLiteral("COMOperacion"), false);
        if (EsUno(codigo.tipo, {"RC", "RR"}))
            c.pedidoS = c.pedido = c.remitoS = c.remito = QString();
    } else {
        LeoCondCompra(c);
    }
    // Comes after LeoCondCompra, which computes a due date of its own; the stored date must be the
    // one that stays.
    c.vencimiento = k.FECVENC();
    c.vendedor = k.Vendedor().trimmed();
    c.imputacion = k.IMPUTACION().trimmed();
    c.centroCostos = k.CCOSTOS().trimmed();
    c.areaNegocio = k.ANEGOCIO().trimmed();
    c.fiscal = k.FISCAL().trimmed().isEmpty() ? QStringLiteral("N") : k.FISCAL().trimmed();
    CaiLeido = k.Cai().trimmed();
    VencimientoCaiLeido = k.VTOCAI();
    ControlComprobante = k.Control();
    // Only trailing blanks are dropped; leading ones belong to the text and are kept.
    ConceptoLeido = k.Concepto();
    while (ConceptoLeido.endsWith(QLatin1Char(' ')))
        ConceptoLeido.chop(1);
    c.tipoExportacion = k.TIPOEXPORTACION();
    c.incoterms = k.INCOTERMS();
    c.despacho = k.DESPACHO();
    // The result is not needed here: an account that is no longer accepted gives its message, and
    // the voucher goes on loading.
    LeoImputacion(c);
    VendedorValido = vendedor.Leer(c.vendedor);

    ImportesCtaCte &m = importes;
    // The values are matched to the amount slots by position, so both lists must keep the same
    // order and their fourteen entries.
    const double ml[] = {k.GRAVT1ML(),  k.NOGRAVT1ML(), k.IVAT1ML(),   k.IVANOIT1ML(),
                         k.IMPINTML(),  k.PERCIVAML(),  k.PERCIBML(),  k.TOTALML(),
                         k.RECFINML(),  k.DESCARTML(),  k.BONIFICML(), k.COMISIONML(),
                         k.FILLERX1L(), k.FILLERX2L()};
    const double me[] = {k.GRAVT1ME(),  k.NOGRAVT1ME(), k.IVAT1ME(),   k.IVANOIT1ME(),
                         k.IMPINTME(),  k.PERCIVAME(),  k.PERCIBME(),  k.TOTALME(),
                         k.RECFINME(),  k.DESCARTME(),  k.BONIFICME(), k.COMISIONME(),
                         k.FILLERX1E(), k.FILLERX2E()};
    for (std::size_t i = 0; i < 14; ++i) {
        m.ml[i] = ml[i];
        m.me[i] = me[i];
    }
    c.cotizacion = m.cotizacion = k.Cotizacion();
    c.importeML = m.importeML = k.TOTALML();
    c.importeME = m.importeME = k.TOTALME();
    c.saldoML = l.SALDOML();
    c.saldoME = l.SALDOME();
    RutinasDorsel::LeoTasasComprobante(QStringLiteral("C"), k.CLIENTE(), k.NROINTERNO(), k.CODIGO(),
                                       m.tasasML, m.tasasME);
    // Keeps the sum of the first column of the rates as read, a mark of what the voucher held
    // before any editing.
    TasasLeidas.clear();
    for (int f = 0; f < m.tasasML.Filas(); ++f)
        TasasLeidas += m.tasasML(f, 0);
    m.percepciones = ArregloLineas(0, RutinasDorsel::kColumnasPercepciones);
    RutinasDorsel::LeoPercepcionesComprobante(QStringLiteral("C"), k.CLIENTE(), k.NROINTERNO(),
                                              k.CODIGO(), m.percepciones, QString());
    QString orden;
    QDate fecha;
    RutinasDorsel::LeoRetencionesRecibo(k.CLIENTE(), k.NROINTERNO(), k.CODIGO(), k.Cotizacion(),
                                        m.retenciones, orden, fecha);
    // A payment order kept without a date (serial 100 or less) shows none.
    c.fechaOrdenPago =
        fecha.isValid() && fecha > QDate(1899, 12, 30).addDays(100) ? fecha : QDate();
    c.ordenPagoS = orden.left(4);
    c.ordenPago = orden.mid(4);
    if (InstalacionEs({"KOSP", "QOTU", "SUSF"}))
        c.instalacion = k.XFILLER().trimmed();
    if (InstalacionEs({"QUIB"})) {
        // Assigned after the loop above, so the copied values cannot overwrite them.
        m.ml[kIngresosBrutos] = k.INGBRUTOSML();
        m.ml[kTasaIngresosBrutos] = k.TINGBRUTOSML();
        m.me[kIngresosBrutos] = k.INGBRUTOSME();
        m.me[kTasaIngresosBrutos] = k.TINGBRUTOSME();
    }
    // On these installations a collection takes the vendor and commission from the ledger row.
    // This replaces what came from the voucher, so the vendor is read again.
    if (InstalacionEs({"KOFN", "MOBO"}) && EsUno(codigo.tipo, {"RC", "RR"})) {
        c.vendedor = l.Vendedor().trimmed();
        VendedorValido = vendedor.Leer(c.vendedor);
        m.ml[kComision] = l.COMISIONML();
        m.me[kComision] = l.COMISIONME();
    }
    // Tells CambioPestania that the amounts come from a stored voucher, which keeps it from
    // converting them again.
    m.comprobanteLeido = true;
    Encontrado = true;
    return true;
}

// Prepares a blank header. Outside mode "A" it carries over at most the row's customer, which
// Continuar reads later. In mode "A" it copies from comprobante and cuenta, so LeoMovimiento must
// have succeeded first.
bool SesionCtaCteClientes::Nuevo(Cabecera &c, const FilaLista *fila)
{
    CamposLimpio(c);
    c.imputacion = c.centroCostos = c.areaNegocio = QString();
    if (ModoOperacion != QLatin1String("A")) {
        c.cliente = fila != nullptr ? fila->cliente.trimmed() : QString();
        return true;
    }
    const ClsCtaclicomp &k = comprobante;
    const ClsCtacli &l = cuenta;
    c.cliente = k.NROREALCLI().trimmed().isEmpty() ? k.CLIENTE() : k.NROREALCLI().trimmed();
    // The customer is locked because the new voucher has to fall on the account of the one it is
    // applied to.
    c.Habilito(QStringLiteral("TXTCliente"), false);
    if (!LeoCliente(c, false))
        return false;
    // The new voucher is applied to the head of the row, so an application chosen in the list
    // leads to the head it belongs to.
    c.aplicadoS = l.Cabeza().left(4);
    c.aplicado = l.Cabeza().mid(4);
    CodigoCabeza = l.CODCABEZA();
    c.monedaOrigen = l.MONEDAORIG();
    c.monedaImpresion = k.MONEDAIMP();
    c.cotizacion = importes.cotizacion = k.Cotizacion();
    // The open balance is offered as the amount without its sign: a balance of -1500 proposes
    // 1500.
    c.importeME = c.saldoME = std::abs(l.SALDOME());
    if (!k.Vendedor().trimmed().isEmpty())
        c.vendedor = k.Vendedor().trimmed();
    c.condicion = k.CONDCOMPRA().trimmed();
    c.operacion = k.OPERACION().trimmed();
    c.importeML = c.saldoML = std::abs(l.SALDOML());
    importes.importeML = c.importeML;
    importes.importeME = c.importeME;
    NumeroAplicado = RutinasDorsel::FormateoNumeroComprobante(k.NroReal(), DatosGenerales.PAIS);
    CaiComprobante = k.Cai();
    importes.datos.percepcionIvaAplicado = k.PERCIVAML();
    c.pedidoS = mitad(k.PEDIDO(), true);
    c.pedido = mitad(k.PEDIDO(), false);
    c.remitoS = mitad(k.REMITO(), true);
    c.remito = mitad(k.REMITO(), false);
    c.referencia = k.REFERENCIA().trimmed();
    c.tipoExportacion = k.TIPOEXPORTACION();
    c.incoterms = k.INCOTERMS();
    c.despacho = k.DESPACHO();
    return true;
}

// Hands importes what its calculations need from the customer, movement code, vendor and header.
// All four must be loaded, so Continuar calls this near its end.
void SesionCtaCteClientes::datosImportes(const Cabecera &c)
{
    DatosImportes &d = importes.datos;
    d.tipo = codigo.tipo;
    d.modo = ModoOperacion;
    d.calculaComision = codigo.calculaComision;
    d.tasa1 = m_tasas[2][1];
    d.tasa2 = m_tasas[2][2];
    d.tasa3 = m_tasas[2][3];
    d.tasa4 = m_tasas[2][4];
    d.letra2 = m_letras[2][2];
    d.letra4 = m_letras[2][4];
    d.condicionIvaAfip = CondicionIvaAfip;
    d.calculoPercepciones = clientes.CALCPIBPR().trimmed();
    const bool cobranza = EsUno(codigo.tipo, {"RC", "RR"});
    // RC and RR use the vendor's collection percentage and mode, the other types the sales ones.
    d.porcentajeComision = cobranza ? vendedor.COMISCOB() : vendedor.COMISVTA();
    d.modoComision = (cobranza ? vendedor.CALCCOB() : vendedor.CALCVTAS()).trimmed();
    importes.cotizacion = c.cotizacion;
    importes.monedaOrigen = c.monedaOrigen;
    importes.importeML = c.importeML;
    importes.importeME = c.importeME;
}

// Checks the header step by step and, if it passes, locks it and opens the tabs. Each refusal
// names the control to go back to. The checks run in dependency order: the customer gives the
// letter and the movement code gives the type, and the later checks use both.
Resultado SesionCtaCteClientes::Continuar(Cabecera &c)
{
    DatosOcasionalPedidos = false;
    if (!LeoCliente(c, false))
        return rechazo("TXTCliente");
    if (!LeoCodMovimiento(c.codigo))
        return rechazo("COMCodMov");
    const QString &tipo = codigo.tipo;
    struct Permiso
    {
        const char *tipo;
        int posicion;
    };
    // Matches the type with its position in the user's barred options: ND, for instance, looks at
    // 8, while FC and FO share 6.
    for (const Permiso &p :
         {Permiso{"FC", 6}, Permiso{"FO", 6}, Permiso{"NC", 7}, Permiso{"ND", 8}, Permiso{"RC", 9},
          Permiso{"DC", 10}, Permiso{"TQ", 11}, Permiso{"FR", 14}, Permiso{"RR", 15}})
        if (tipo == QLatin1String(p.tipo) &&
            RutinasGenerales::VerificoInhabilitacion(p.posicion, OpcionesBloqueadas))
            return rechazo("COMCodMov");
    if (tipo == QLatin1String("RR"))
        c.letra = LetraComprobante = RutinasDorsel::ObtengoLetraEmpresa();
    if (!codigo.mueveStock.isEmpty()) {
        avisoCta(QStringLiteral("No puede darse un alta de movimiento con un código de movimiento "
                                "que mueva stock. Por favor intente con otro código"));
        return rechazo("COMCodMov");
    }
    const QString sucursal = c.sucursal.trimmed();
    if (sucursal.isEmpty())
        return rechazo("COMSucursal");

    const QString email = clientes.LeerEmail(QStringLiteral("FE")).trimmed();
    // Asked first without a letter, to learn whether the branch is electronic at all; the second
    // call, with the letter, tells whether it is enabled for that class.
    if (RutinasDorsel::VerificoSucursalElectronica(sucursal, QString())) {
        SucursalElectronica = true;
        // DatosGenerales is shared, so these settings outlast this call. They hold until
        // RestauroNumeracion runs, either in the branch below or in Descargo.
        DatosGenerales.VariosPre = QStringLiteral("S");
        DatosGenerales.VariosUnica = QStringLiteral("N");
        DatosGenerales.Autoimpresor = QStringLiteral("N");
        if (!EsUno(tipo, {"FC", "NC", "ND"})) {
            avisoCta(QStringLiteral("Código Erróneo para la Sucursal Seleccionada."));
            return rechazo("COMSucursal");
        }
        const bool claseE = c.letra == QLatin1String("E") || c.letra == QLatin1String("Z");
        if (!RutinasDorsel::VerificoSucursalElectronica(sucursal, c.letra)) {
            avisoCta(claseE ? QStringLiteral("La Sucursal Seleccionada no esta Habilitada para "
                                             "Comprobantes clase 'E'.")
                            : QStringLiteral("La Sucursal Seleccionada no esta Habilitada para "
                                             "Comprobantes clase 'A' y/o 'B'."));
            return rechazo("COMSucursal");
        }
        if (email.isEmpty()) {
            avisoCta(QStringLiteral("Cliente no Habilitado para emitirle Factura Electrónica.\n\n"
                                    "Seleccione una sucursal distinta a la asignada para "
                                    "Factura Electrónica."));
            return rechazo("COMSucursal");
        }
    } else {
        SucursalElectronica = false;
        SesionFacturacion::RestauroNumeracion();
        // The reverse case: with electronic invoicing on, a customer who has an FE e-mail may not
        // be given a printed voucher from an ordinary branch. A code without a format is let
        // through.
        if (DatosGenerales.HabilitarFE == QLatin1String("S") &&
            EsUno(tipo, {"FC", "NC", "ND", "TQ", "FO"}) && !codigo.formato.isEmpty() &&
            !email.isEmpty()) {
            avisoCta(QStringLiteral("Cliente Habilitado para emitirle Factura Electrónica.\n\n"
                                    "Seleccione la sucursal asignada para Factura Electrónica."));
            return rechazo("COMSucursal");
        }
    }

    // The services are optional callbacks. A missing one counts as no first-group printer here,
    // and a missing controloCopias skips the copy check below.
    const bool primerGrupo = m_servicios.impresoraPrimerGrupo && m_servicios.impresoraPrimerGrupo();
    if (FISCAL::BuscoImpresoraFiscal() && !primerGrupo && !codigo.formato.isEmpty()) {
        avisoCta(QStringLiteral("No puede darse un alta por esta opción un movimiento que se "
                                "imprime, cuando hay una impresora fiscal instalada en este "
                                "puesto o computadora."));
        return rechazo("COMCodMov");
    }
    if (m_servicios.controloCopias && !m_servicios.controloCopias(tipo, codigo.formato, c.letra))
        return rechazo("COMCodMov");
    if (primerGrupo) {
        fiscal.Limpio();
        fiscal.DatosFiscales[1] = LetraComprobante;
        fiscal.DatosFiscales[2] = CondicionIvaAfip;
        fiscal.DatosFiscales[4] = tipo;
        c.monedaImpresion = QStringLiteral("L");
        if (!codigo.formato.isEmpty()) {
            // All zeros in both halves means the note is applied to nothing, and a credit note
            // headed for this printer is then turned down before the printer is opened.
            if (tipo == QLatin1String("NC") && c.aplicadoS == QLatin1String("0000") &&
                c.aplicado == QLatin1String("00000000")) {
                avisoCta(QStringLiteral("La Nota de Credito debe estar aplicada a una Factura."));
                return rechazo("COMCodMov");
            }
            QString tipoFiscal;
            // Here a missing service is a refusal, unlike the copy check, because a voucher with a
            // format cannot go on without the printer.
            if (!m_servicios.abroImpresoraFiscal || !m_servicios.abroImpresoraFiscal(tipoFiscal))
                return rechazo("COMCodMov");
        }
    }

    // The header is accepted: it locks, the tabs open.
    c.nroRealS = sucursal;
    c.Habilito(QStringLiteral("PNLCabeza"), false);
    c.Habilito(QStringLiteral("TabDatos"), true);
    c.Habilito(QStringLiteral("CMDAceptar2"), true);
    if (Barrada(16))
        c.Habilito(QStringLiteral("TXTCotizacion"), false);
    c.Habilito(QStringLiteral("TabME"), true);
    const bool cobranza = EsUno(tipo, {"RC", "RR"});
    c.Habilito(QStringLiteral("TabRetenciones"), cobranza && enPaises({" ", "P", "R", "B", "C"}));
    const bool exportacion = (c.letra == QLatin1String("E") || c.letra == QLatin1String("Z")) &&
                             EsUno(tipo, {"FC", "ND", "NC"});
    for (const char *control :
         {"TabExportacion", "COMTipoExportacion", "COMIncoterms", "TXTDespacho"})
        c.Habilito(QString::fromLatin1(control), exportacion);
    const bool soloImporte = EsUno(tipo, {"RC", "DC", "FR", "RR"});
    if (!soloImporte) {
        // A code with a print format, or an electronic branch, fixes the fiscal mark; the user may
        // choose it only in the remaining case.
        c.Habilito(QStringLiteral("COMFiscal"), codigo.formato.isEmpty() && !SucursalElectronica);
        c.fiscal = SucursalElectronica ? QStringLiteral("E") : QStringLiteral("N");
        LeoCondCompra(c);
    } else {
        c.fiscal = QStringLiteral("N");
        c.Habilito(QStringLiteral("COMFiscal"), false);
        c.condicion.clear();
        c.operacion.clear();
        c.Habilito(QStringLiteral("COMCondCompra"), false);
        c.Habilito(QStringLiteral("COMOperacion"), false);
        if (cobranza)
            c.pedidoS = c.pedido = c.remitoS = c.remito = QString();
    }
    // A movement code that names a currency settles it for good: monedaLibre goes down, so the
    // change to "E" for letter E further on does not apply.
    if (codigo.moneda == QLatin1String("L") || codigo.moneda == QLatin1String("E")) {
        c.monedaOrigen = codigo.moneda;
        c.Habilito(QStringLiteral("OPTMonedaO"), false);
        c.monedaLibre = false;
    }
    LeoCotizacion(c);
    const bool conImporte = soloImporte || ModoOperacion == QLatin1String("A") ||
                            (ModoOperacion == QLatin1String("N") && enPaises({"B"}));
    c.Habilito(QStringLiteral("TXTImporteML"), conImporte);
    c.Habilito(QStringLiteral("TXTImporteME"), conImporte);
    // A collection belongs to the customer's collector, so the vendor is replaced before it is
    // read and validated.
    if (cobranza)
        c.vendedor = clientes.COBRADOR().trimmed();
    VendedorValido = vendedor.Leer(c.vendedor);
    bool comisionML = false;
    // A missing vendor is only reported and the header stays accepted. The calculation flags end
    // up false, and CambioPestania refuses to leave the first tab until the vendor is valid.
    if (!VendedorValido) {
        avisoCta(QStringLiteral("El Vendedor y/o Cobrador no existe."));
    } else {
        const bool factura = EsUno(tipo, {"FC", "NC", "ND", "TQ", "FO"});
        c.Habilito(QStringLiteral("TXTML"), factura);
        c.Habilito(QStringLiteral("TXTME"), factura);
        c.Habilito(QStringLiteral("TDBTasasML"), factura);
        c.Habilito(QStringLiteral("TDBTasasME"), factura);
        // Narrows the amounts just opened: box 6 stays closed for a customer whose CALCPIBPR is
        // "N", so these lines must follow the general ones.
        const bool percepciones = factura && clientes.CALCPIBPR().trimmed() != QLatin1String("N");
        c.Habilito(QStringLiteral("TXTML(6)"), percepciones);
        c.Habilito(QStringLiteral("TXTME(6)"), percepciones);
        // Commission is open for the invoice types, and for others only if the movement code asks
        // for it and the vendor's CALCCOB is not "N". The recalculation buttons follow the same
        // answer.
        comisionML = factura || (!codigo.calculaComision.isEmpty() &&
                                 vendedor.CALCCOB().trimmed() != QLatin1String("N"));
        c.Habilito(QStringLiteral("TXTML(11)"), comisionML);
        c.Habilito(QStringLiteral("TXTME(11)"), comisionML);
        if (c.letra == QLatin1String("E") && ModoOperacion == QLatin1String("N") && c.monedaLibre)
            c.monedaOrigen = QStringLiteral("E");
    }
    c.Habilito(QStringLiteral("CMDRecalculoML"), comisionML);
    c.Habilito(QStringLiteral("CMDRecalculoME"), comisionML);
    importes.datos.habilitadoML = importes.datos.habilitadoME =
        VendedorValido && EsUno(tipo, {"FC", "NC", "ND", "TQ", "FO"});
    // Rebuilt from an empty table, so the rows of a customer accepted earlier are not mixed with
    // the new ones.
    importes.percepciones = ArregloLineas(0, RutinasDorsel::kColumnasPercepciones);
    RutinasDorsel::ArmoPercepcionesTercero(QStringLiteral("C"), clientes.NUMERO().trimmed(),
                                           clientes.CALCPIBPR().trimmed(), importes.percepciones);
    // The inputs go in before the proportional values are worked out from them. Only mode "A"
    // passes the source voucher; in the other modes a null pointer says there is none.
    datosImportes(c);
    importes.ProporcionaValores(ModoOperacion == QLatin1String("A") ? &comprobante : nullptr,
                                comprobante.CLIENTE());
    return {true, soloImporte ? QStringLiteral("COMVendedor") : QStringLiteral("COMCondCompra")};
}

// Decides whether the form may move to another tab. Going back to the first one is free; any other
// needs a valid vendor and an acceptable due date.
Resultado SesionCtaCteClientes::CambioPestania(Cabecera &c, int pestania)
{
    if (pestania == 0)
        return {true, {}};
    VendedorValido = vendedor.Leer(c.vendedor, true);
    if (!VendedorValido)
        return rechazo("COMVendedor");
    // The first move off the header tab freezes the currency of origin, since the amounts entered
    // from then on depend on it.
    if (c.monedaLibre) {
        c.monedaLibre = false;
        c.Habilito(QStringLiteral("OPTMonedaO"), false);
    }
    ImportesCtaCte &m = importes;
    // Total, discount or bonus is enough to count as something entered; with all three at zero in
    // both currencies there is nothing to convert.
    const auto hay = [](const std::array<double, kCamposImporte> &v) {
        return v[kTotal] != 0 || v[kDescuento] != 0 || v[kBonificacion] != 0;
    };
    if (!m.comprobanteLeido && (hay(m.ml) || hay(m.me))) {
        // The currency of origin is the source and the other one is recomputed. With origin L,
        // going to tab 1 changes nothing and going to any other tab refreshes ME; origin E mirrors
        // this with tab 2.
        if (c.monedaOrigen == QLatin1String("L") && pestania != 1)
            m.RecalculoME();
        else if (c.monedaOrigen == QLatin1String("E") && pestania != 2)
            m.RecalculoML();
    }
    if (!RutinasGenerales::ControloVencimiento(c.emision, c.vencimiento))
        return rechazo("TXTFecVto");
    return {true, {}};
}

// Called on leaving: puts back the shared numbering settings an electronic branch replaced, and
// closes the fiscal printer if that service was supplied.
void SesionCtaCteClientes::Descargo()
{
    SesionFacturacion::RestauroNumeracion();
    if (m_servicios.cierroImpresoraFiscal)
        m_servicios.cierroImpresoraFiscal();
}

} // namespace CtaCteClientes
