/*
 * Reads and interprets what the header of a supplier voucher needs: the voucher code, the
 * supplier, the purchase condition, the authorization barcode and the due dates. LeoCodMovimiento
 * decodes a fixed-position text into a TipoComprobante, from which Continuo and
 * DisposicionContinuo decide whether entry may go on and which parts take part. LeoCondCompra
 * likewise fills the condition that CalculaFecVto turns into a due date. Results travel in plain
 * structures, but the lookups also share the global Encontrado, which must be tested before
 * another lookup changes it. Several functions show their own messages, so callers need only act
 * on the result.
 */
#include "CabeceraProveedor.h"

#include "ApoyoRutinas.h"
#include "Bloqueos.h"
#include "CajaDeTexto.h"
#include "ClsProveedo.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselEntidades.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

namespace CtaCteProveedores {

namespace {

// Characters of a FUNCION text, 1-based.
QString enFuncionProveedor(const QString &funcion, int posicion, int largo = 1)
{
    // Position 19 reads index 18. Past the end of the text mid gives an empty string, so a short
    // text yields blank options and no failure.
    return funcion.mid(posicion - 1, largo);
}

// The comparison is exact, so padding or a different case does not match.
bool esUnoDe(const QString &valor, std::initializer_list<const char *> valores)
{
    for (const char *v : valores)
        if (valor == QLatin1String(v))
            return true;
    return false;
}

} // namespace

bool TipoComprobante::PagoSimilar() const
{
    return esUnoDe(tipo, {"OP", "DA", "FD"});
}

// A code of kind RF passes as well, because LeoCodMovimiento has already stored it as FP.
bool TipoComprobante::ConImportes() const
{
    return esUnoDe(tipo, {"FP", "CP", "DP"});
}

bool LeoCodMovimiento(const QString &codigo, TipoComprobante &tipo)
{
    // Reset before the lookup, so after a failure the caller does not keep the data of the
    // previous code.
    tipo = TipoComprobante();
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    // An empty text counts as code not found; the global is set as well for callers that test it.
    Encontrado = !f.isEmpty();
    if (!Encontrado) {
        Dialogos::MsgBox(QStringLiteral("Codigo de Movimiento Inexistente"),
                         Dialogos::Icono::Exclamacion,
                         QStringLiteral("Movimientos de Proveedores"));
        return false;
    }
    tipo.descripcion = enFuncionProveedor(f, 1, 15).trimmed();
    tipo.tipoOriginal = enFuncionProveedor(f, 16, 2);
    // RF behaves as FP in every test made on tipo, while tipoOriginal keeps the difference.
    tipo.tipo = tipo.tipoOriginal == QLatin1String("RF") ? QStringLiteral("FP") : tipo.tipoOriginal;
    // A single character, so the counter runs from 0 to 9; a blank or a letter gives 0.
    tipo.contador = enFuncionProveedor(f, 19).trimmed().toInt();
    // PagoSimilar looks at tipo, so this line has to stay after its assignment.
    tipo.formato = tipo.PagoSimilar() ? QString() : enFuncionProveedor(f, 21).trimmed();
    tipo.mercaderia = enFuncionProveedor(f, 22).trimmed();
    tipo.actualizaCosto = enFuncionProveedor(f, 23);
    tipo.actualizaPrecio = enFuncionProveedor(f, 24);
    tipo.libroIva = enFuncionProveedor(f, 26);
    tipo.moneda = enFuncionProveedor(f, 48);
    const QString opcion = enFuncionProveedor(f, 50);
    // O and P are both stored as P, and anything else as empty. The entry functions take an empty
    // option to mean a voucher without entry.
    tipo.opcionAsiento = opcion == QLatin1String("O") || opcion == QLatin1String("P")
                             ? QStringLiteral("P")
                             : QString();
    tipo.modeloAsiento = tipo.opcionAsiento.isEmpty() ? QString() : enFuncionProveedor(f, 51, 2);
    // Only a minus sign makes the voucher negative; a blank counts as positive.
    tipo.signo = enFuncionProveedor(f, 60) == QLatin1String("-") ? -1 : 1;
    // Kept at its width with any padding, as the entry model code above is, whereas the
    // description is trimmed.
    tipo.cuentaImputacion = enFuncionProveedor(f, 71, 12);
    return true;
}

bool LeoProveedor(ClsProveedo &proveedor, QString &codigo, bool sobreescribo, LecturaProveedor &r,
                  const QString &titulo)
{
    // Emptied first, so a supplier that is not found leaves no data of the one read before.
    r = LecturaProveedor();
    if (!RutinasDorsel::BuscoCodigoEntidad(proveedor, codigo, true))
        return false;
    if (DatosGenerales.NMOD == QLatin1String("KEMA")) {
        // A supplier hidden from the user's level is reported as nonexistent, so its existence is
        // not revealed. The level is the ninth character of the profile, since mid counts from 0.
        if (!proveedor.VisibleParaNivel(PerfilUsuario.mid(8, 1))) {
            Dialogos::MsgBox(QStringLiteral("Proveedor Inexistente"), Dialogos::Icono::Exclamacion,
                             titulo);
            return false;
        }
    }
    r.nombre = proveedor.RAZONSOC().trimmed();
    // Tells the caller whether the four defaults below were read; when it is off, their initial
    // values say nothing about the supplier.
    r.conDefectos = sobreescribo;
    if (sobreescribo) {
        r.codigoMovimiento = proveedor.CODFACT().trimmed();
        r.condicionCompra = proveedor.CONDCPA().trimmed();
        r.retencionGanancias = proveedor.RETGAN().trimmed();
        r.clasificacion = proveedor.SERVICIOS().trimmed();
    }
    r.direccion = proveedor.DIRECCION().trimmed();
    r.localidad = proveedor.LOCALIDAD().trimmed();
    r.codigoPostal = proveedor.CODPOSTAL().trimmed();
    r.cuit = proveedor.Cuit().trimmed();
    r.ingresosBrutos = proveedor.IGRBRT().trimmed();
    // Codes that begin with 99 are occasional suppliers. Their stored authorization number and its
    // due date are not offered, and both fields stay empty.
    r.ocasional = codigo.startsWith(QLatin1String("99"));
    if (!r.ocasional) {
        r.cai = proveedor.Cai().trimmed();
        const QDate vencimiento = proveedor.VTOCAI();
        if (vencimiento.isValid())
            r.vencimientoCAI = vencimiento.toString(QStringLiteral("dd/MM/yyyy"));
    }
    r.fiscal = proveedor.FISCAL().trimmed();
    QString funcion;
    // The function text returned here is not used; the variable only serves as an output for this
    // call and the tax lookup below.
    RutinasSarvel::LeoProvincia(proveedor.PROVINCIA(), r.provincia, funcion);
    r.provincia = r.provincia.trimmed();
    RutinasSarvel::NombresImpuesto nombres;
    RutinasSarvel::FactoresImpuesto factores{};
    RutinasSarvel::LeoImpuesto(QStringLiteral("P") + proveedor.IMPUESTO().trimmed(), r.letra,
                               nombres, factores, true, funcion);
    for (std::size_t i = 0; i < 5; ++i) {
        // The lookup's third row is used, with its positions 1 to 5 going to 0 to 4 here.
        r.tasas[i] = factores[2][i + 1];
        // A missing name adds a space to hold its place, so one-letter names A, none and B give "A
        // B" and each letter still lines up with its rate.
        r.letras += nombres[2][i + 1].isEmpty() ? QStringLiteral(" ") : nombres[2][i + 1];
    }
    r.letra = r.letra.trimmed();
    return true;
}

CodigoBarrasCAI LeoCodigoBarrasCAI(const QString &texto)
{
    CodigoBarrasCAI r;
    const QString t = texto.trimmed();
    // Up to 35 characters are taken as a number typed by hand: it is cut to 22, and leido stays
    // off so the caller knows there is no branch or date to use.
    if (t.size() <= 35) {
        r.cai = t.left(22);
        return r;
    }
    r.leido = true;
    // A code cut short gives no due date rather than a broken one.
    const QDate vencimiento = QDate::fromString(t.mid(31, 8), QStringLiteral("yyyyMMdd"));
    if (vencimiento.isValid())
        r.vencimiento = vencimiento.toString(QStringLiteral("dd/MM/yyyy"));
    // Indices count from 0: the branch takes 13 to 16 and the authorization number 17 to 30, both
    // fully present once the text is longer than 35.
    r.sucursal = t.mid(13, 4);
    r.cai = t.mid(17, 14);
    return r;
}

QString RellenoCeros(const QString &texto, int largo, bool vacioTambien)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() && !vacioTambien)
        return t;
    // Only pads, never cuts: with a length of 4, "12" becomes "0012" and "12345" stays whole. A
    // blank text becomes "0000" when vacioTambien is on.
    return t.rightJustified(largo, QLatin1Char('0'));
}

CondicionCompra LeoCondCompra(const QString &codigo)
{
    CondicionCompra c;
    // A blank code returns the initial condition without a lookup.
    if (codigo.trimmed().isEmpty())
        return c;
    QString funcion;
    QString marca;
    RutinasSarvel::LeoCondicion(codigo, c.nombre, marca, false, funcion);
    // LeoCondicion reports through the global, so it is tested right after the call.
    if (!Encontrado)
        return c;
    // Reduces a mark to S or N, so a blank or unexpected character counts as N and later
    // comparisons with S are enough.
    const auto marcaSN = [](const QString &m) {
        return m == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    };
    c.saldoCero = marcaSN(marca);
    c.nombre = enFuncionProveedor(funcion, 1, 30).trimmed();
    c.vencimientoBase = marcaSN(enFuncionProveedor(funcion, 37));
    // Each instalment takes 8 characters, 3 for the days and 5 for the percentage: the first is at
    // 46 and 49, the second at 54 and 57, the third at 62 and 65.
    for (int i = 1; i <= 3; ++i) {
        const auto k = std::size_t(i - 1);
        c.diasPlazo[k] =
            int(RutinasGenerales::ConviertoNumeroPunto(enFuncionProveedor(funcion, 8 * i + 38, 3)));
        c.porcentajePlazo[k] =
            RutinasGenerales::ConviertoNumeroPunto(enFuncionProveedor(funcion, 8 * i + 41, 5));
    }
    // The days are worked out only when they will be used: with the base mark at S, CalculaFecVto
    // returns the due date it was given.
    if (c.vencimientoBase != QLatin1String("S"))
        c.dias = RutinasDorsel::MaximoDiasCuotas(codigo);
    return c;
}

// Without a condition the due date is the issue date itself. With one of 30 days, a voucher issued
// on 10 March falls due on 9 April.
QDate CalculaFecVto(const CondicionCompra &condicion, bool conCondicion, const QDate &emision,
                    const QDate &vencimiento)
{
    if (conCondicion && condicion.vencimientoBase == QLatin1String("S"))
        return vencimiento;
    return emision.addDays(conCondicion ? condicion.dias : 0);
}

QDate VencimientoCAIElectronico(const QString &fiscal, const QDate &emision)
{
    // The null date means there is nothing to propose, which callers can tell with isValid.
    return fiscal == QLatin1String("E") ? emision.addDays(10) : QDate();
}

bool TomaCotizacion(const QString &tipo, const QString &aplicado)
{
    // FD is left out here although PagoSimilar includes it, so it takes a rate only when the
    // applied number is all zeros.
    return esUnoDe(tipo, {"OP", "DA"}) || aplicado == QLatin1String("00000000");
}

// No value means that the help does not apply or that the user cancelled, so the caller should
// leave its amount alone; 0 is a real result.
std::optional<double> NetoGravadoAsistido(const QString &codigo, const QString &aplicado,
                                          double primeraTasa)
{
    if (codigo.trimmed() != QLatin1String("03") || aplicado != QLatin1String("00000000"))
        return std::nullopt;
    const QString titulo = QStringLiteral("Comprobante de Proveedor");
    const std::optional<QString> importe =
        Dialogos::InputBox(QStringLiteral("Ingrese el importe"), titulo, {});
    if (!importe)
        return std::nullopt;
    const std::optional<QString> porcentaje =
        Dialogos::InputBox(QStringLiteral("Ingrese el porcentaje de I.V.A."), titulo, {});
    if (!porcentaje)
        return std::nullopt;
    const qint16 decimales = DatosGenerales.DecimalImporte;
    // The tax is rounded before the division, so the base derives from the rounded tax. An amount
    // of 1000 at 10.5 gives a tax of 105, and with a first rate of 0.21 the base is 500.
    const double iva = RutinasGenerales::RedondeoDecimales(
        RutinasGenerales::ConviertoNumero(*importe) *
            RutinasGenerales::ConviertoNumero(*porcentaje) / 100,
        decimales);
    // Avoids dividing by zero: without a first rate no base can produce the tax, and the result is
    // 0.
    if (primeraTasa == 0)
        return 0.0;
    return RutinasGenerales::RedondeoDecimales(iva / primeraTasa, decimales);
}

double CotizacionDelDia(const QDate &emision)
{
    double primera = 0, segunda = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(emision.toString(QStringLiteral("yyyyMMdd")), primera,
                                        segunda, funcion);
    // The lookup gives two rates and the second is the one used; it stays 0 if the lookup writes
    // nothing.
    return segunda;
}

int IndiceLetra(const QString &letra)
{
    // The order must match the list in LetraDeIndice, since an index obtained here is turned back
    // into a letter there: "Z" gives 4 and 4 gives "Z".
    static const QStringList letras = {QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("C"), QStringLiteral("E"),
                                       QStringLiteral("Z"), QStringLiteral("M")};
    const int i = letras.indexOf(letra.trimmed());
    // An unknown or blank letter falls back to the first entry, A, so the result is always a
    // usable index.
    return i < 0 ? 0 : i;
}

QString LetraDeIndice(int indice)
{
    static const char *const letras[] = {"A", "B", "C", "E", "Z", "M"};
    return indice >= 0 && indice < 6 ? QString::fromLatin1(letras[indice]) : QStringLiteral("A");
}

QString ProveedorPorCuit(const QString &cuit)
{
    Recordset rst;
    // A blank number is not searched for, as it would match suppliers stored without one; it gets
    // the same message as a number not found. The query sets no order, so if two suppliers share a
    // number the database decides which comes first.
    if (!cuit.trimmed().isEmpty() &&
        ApoyoRutinas::Abro(rst, QStringLiteral("SELECT NUMERO FROM PROVEEDO WHERE CUIT=?"),
                           {RutinasBaseDatos::ValorTexto(cuit.trimmed())}))
        return rst.Texto(QStringLiteral("NUMERO")).trimmed();
    Dialogos::MsgBox(QStringLiteral("Proveedor Inexistente para el R.U.C. ") + cuit,
                     Dialogos::Icono::Exclamacion, QStringLiteral("Leyendo Proveedor"));
    return {};
}

QString SaldoNotaPedido(const QString &proveedor, const QString &nota)
{
    Recordset rst;
    if (!ApoyoRutinas::Abro(
            rst, QStringLiteral("SELECT SALDO FROM NOTAPEDIDO WHERE PROVEEDOR=? AND NUMERO=?"),
            {RutinasBaseDatos::ValorTexto(proveedor), RutinasBaseDatos::ValorTexto(nota)}))
        return {};
    return ApoyoRutinas::Texto(rst.Fields(QStringLiteral("SALDO")));
}

Continuacion Continuo(const TipoComprobante &tipo, const QString &accion, const QString &pais,
                      const DatosProveedorContinuo &proveedor, const QString &bloqueos)
{
    Continuacion c;
    struct Barrado
    {
        const char *tipo;
        int posicion;
    };
    // Pairs each voucher kind with its position in the user's bars. FF and FN are not listed, so
    // they go on to their own message below.
    static constexpr Barrado barrados[] = {{"FP", 5}, {"CP", 6}, {"DP", 7},
                                           {"OP", 8}, {"DA", 9}, {"FD", 13}};
    for (const Barrado &b : barrados)
        if (tipo.tipo == QLatin1String(b.tipo) &&
            RutinasGenerales::VerificoInhabilitacion(b.posicion, bloqueos)) {
            // Only the flag is set, and the other switches keep their initial values, so the
            // caller must look at it before using them.
            c.barrado = true;
            return c;
        }
    if (esUnoDe(tipo.tipo, {"FF", "FN"})) {
        Dialogos::MsgBox(
            QStringLiteral("No puede darse un alta de movimiento correspondiente a Fondo Fijo.") +
                QStringLiteral(" Por favor intente con otro código."),
            Dialogos::Icono::Informacion, QStringLiteral("Movimientos de Proveedores"));
        c.fondoFijo = true;
        return c;
    }
    return DisposicionContinuo(tipo, accion, pais, proveedor);
}

// Shows no message and checks no bars, so it can be called by itself when only the switches are
// needed. Everything is derived from the arguments.
Continuacion DisposicionContinuo(const TipoComprobante &tipo, const QString &accion,
                                 const QString &pais, const DatosProveedorContinuo &proveedor)
{
    Continuacion c;
    const auto si = [](const QString &v) { return v.trimmed() == QLatin1String("S"); };
    c.retenciones = !tipo.PagoSimilar();
    // The supplier's own marks count only when the voucher takes withholdings at all, so the
    // payment kinds listed in PagoSimilar turn all of these off.
    c.servicios = c.retenciones && si(proveedor.retServicios);
    c.constructoras = c.retenciones && si(proveedor.retConstructoras);
    c.limpieza = c.retenciones && si(proveedor.retLimpieza);
    c.imputaciones = tipo.opcionAsiento == QLatin1String("P");
    c.despacho = tipo.ConImportes();
    c.monedaFija = tipo.moneda == QLatin1String("L") || tipo.moneda == QLatin1String("E");
    // Payment kinds have it for every action and the others for action A in any country; action N
    // adds it only for country letters P and B. An FP voucher under N in another country goes
    // without it.
    c.importeComprobante = tipo.PagoSimilar() || accion == QLatin1String("A") ||
                           ((pais == QLatin1String("P") || pais == QLatin1String("B")) &&
                            accion == QLatin1String("N"));
    c.importes = tipo.ConImportes();
    // Here only an explicit N turns the calculation off and a blank leaves it on, the reverse of
    // the marks above, which need an S.
    c.percepcionIB = c.importes && proveedor.calculoPercepciones.trimmed() != QLatin1String("N");
    // The goods mark was trimmed when the code was read, so isEmpty also covers a blank one.
    c.items = c.importes && !tipo.mercaderia.isEmpty() &&
              (accion == QLatin1String("A") || accion == QLatin1String("N"));
    return c;
}

} // namespace CtaCteProveedores
