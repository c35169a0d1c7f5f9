/*
 * Fills a company's tables through a fixed chain of small steps that look for a row by its key and
 * write it only when the read finds nothing, so a second run adds just what is absent. Rows of the
 * coded-table families go through Familias::Entrada, which overlays the given values on the
 * fields' initial ones; the rest are written by their own modules or as fixed-column strings. A
 * step answers false when a write fails, and the chain goes no further. Grabo opens the
 * transaction before the first read and commits after the last step, so every step must stay
 * between the two.
 */
#include "TablasIniciales.h"

#include "ClsPlanctas.h"
#include "CodigosComprobante.h"
#include "CondicionesVenta.h"
#include "DefinicionesOtros.h"
#include "FRMArticulosTabla.h"
#include "FRMCompras.h"
#include "FRMContabilidad.h"
#include "FRMImpuestos.h"
#include "FRMOtrosImp.h"
#include "FRMProvincias.h"
#include "FRMValores.h"
#include "Numeraciones.h"
#include "TablasCodificadas.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDate>

#include <utility>
#include <vector>

namespace TablasIniciales {

// Works in four stages: find the family, fill a form with initial values, lay the given values
// over it, then derive the key and write. The key can only be made after the overlay, because the
// entry's own code is one of the given values. True means that the row is in the table, whether it
// was written now or found there.
bool Familias::Entrada(const char *codigo, std::initializer_list<Dato> textos,
                       std::initializer_list<std::pair<const char *, double>> numeros) const
{
    using namespace TablasCodificadas;
    // Points into m_familias, which this const method does not change, so it stays valid to the
    // end of the call.
    const Familia *f = nullptr;
    for (const Familia &candidata : m_familias)
        if (candidata.familia == QLatin1String(codigo))
            f = &candidata;
    if (f == nullptr)
        return false;
    Valores v;
    for (const Campo &c : f->campos) {
        // A value holds its text, its number and its tick side by side. The text is set from the
        // initial value for every field, and the control then decides whether the tick or the
        // number is filled as well. Initial text that is not a number gives 0.
        Valor valor = ValorTexto(c.inicial);
        if (c.control == Control::Casilla)
            valor = ValorMarca(c.inicial == QLatin1String("S"));
        else if (c.control == Control::Numero || c.control == Control::Giro)
            valor.numero = c.inicial.toDouble();
        v.insert(c.nombre, valor);
    }
    // A box is given as "S" ticked or "N" not. A name longer than its field would be stored
    // cut, and every list would show it so: refused, the company is not made.
    for (const auto &[nombre, texto] : textos) {
        // The limit is largo when it is above zero, otherwise ancho; a field with ancho zero is
        // not checked. With largo 0 and ancho 20, a text of 21 characters is refused. Only text
        // controls are measured, so codes given to combos, options and boxes pass here at any
        // length.
        for (const Campo &c : f->campos)
            if (c.nombre == QLatin1String(nombre) && c.control == Control::Texto && c.ancho > 0 &&
                texto.size() > (c.largo > 0 ? c.largo : c.ancho))
                return false;
        // The lookup by name creates a value when the family has no such field, so a misspelt name
        // is not refused at this point. Names must match the field's nombre exactly.
        Valor &valor = v[QString::fromLatin1(nombre)];
        valor.texto = texto;
        // Set for every control without asking its kind: "S" ticks and any other text clears,
        // which also overrides a box whose initial value was ticked.
        valor.marcado = texto == QLatin1String("S");
    }
    // Numbers are laid on after the texts, so a field given in both lists ends with the number.
    // Number and text are kept in step: 10.5 is stored with the text "10.5" and 21 with "21", with
    // a decimal point whatever the workstation's locale.
    for (const auto &[nombre, numero] : numeros) {
        Valor &valor = v[QString::fromLatin1(nombre)];
        valor.numero = numero;
        valor.texto = QString::number(numero);
    }
    QString error;
    // An empty key means that no row can be addressed, so the entry fails before anything is read
    // or written.
    const QString clave = ClaveDe(*f, v, error);
    if (clave.isEmpty())
        return false;
    // An existing row counts as success; answering false here would stop the whole chain on a
    // company that already has some of its tables. Its contents are not compared with the values
    // given, so a description changed by a user survives.
    if (!RutinasPemrin::LeoFuncionTablas(clave).isEmpty())
        return true;
    return TablasCodificadas::Grabo(*f, v).grabada;
}

namespace {

using namespace TablasCodificadas;

// Title handed to the modules that write sale conditions, numbering rows and analysis groups.
const QString kTitulo = QStringLiteral("Tablas Iniciales");

// The entries are joined by &&, so the first one refused ends the step and those after it are not
// tried. The families object must hold every family named here (01, 10, 40, 15, 19 and 20); a
// missing one makes its first entry fail, and with it the making of the company.
bool articulos(const Familias &f)
{
    return f.Entrada("01", {{"TXTCodPresentacion", QStringLiteral("UN")},
                            {"TXTDescPresentacion", QStringLiteral("Unidad")}}) &&
           f.Entrada("01", {{"TXTCodPresentacion", QStringLiteral("KG")},
                            {"TXTDescPresentacion", QStringLiteral("Kilogramo")}}) &&
           f.Entrada("01", {{"TXTCodPresentacion", QStringLiteral("CJ")},
                            {"TXTDescPresentacion", QStringLiteral("Caja")}}) &&
           f.Entrada("10", {{"TXTCodOrigen", QStringLiteral("NA")},
                            {"TXTDescOrigen", QStringLiteral("Nacional")}}) &&
           f.Entrada("10", {{"TXTCodOrigen", QStringLiteral("IM")},
                            {"TXTDescOrigen", QStringLiteral("Importado")}}) &&
           f.Entrada("40", {{"TXTCodMarca", QStringLiteral("001")},
                            {"TXTDescMarca", QStringLiteral("Marca Propia")}}) &&
           f.Entrada("40", {{"TXTCodMarca", QStringLiteral("002")},
                            {"TXTDescMarca", QStringLiteral("Otras Marcas")}}) &&
           f.Entrada("15", {{"TXTCodDeposito", QStringLiteral("01")},
                            {"TXTDescDeposito", QStringLiteral("Dep. Central")},
                            {"CHKDepositosOpciones0", QStringLiteral("S")},
                            {"CHKDepositosOpciones1", QStringLiteral("S")},
                            {"CHKDepositosOpciones2", QStringLiteral("S")},
                            {"CHKDepositosOpciones3", QStringLiteral("S")}}) &&
           f.Entrada("19", {{"TXTCodTalle", QStringLiteral("UNICO")},
                            {"TXTDescTalle", QStringLiteral("Talle Único")},
                            {"TXTTalle0", QStringLiteral("U")}}) &&
           f.Entrada("20", {{"TXTLPCod", QStringLiteral("01")},
                            {"TXTLPDesc", QStringLiteral("Lista General")}});
}

// A purchasing department and a requesting sector, and the administrator as the buyer of every
// article.
bool compras(const Familias &f)
{
    return f.Entrada("78", {{"TXTCodigoDep", QStringLiteral("00001")},
                            {"TXTDescDep", QStringLiteral("Compras")}}) &&
           f.Entrada("75", {{"TXTCodigoSector", QStringLiteral("00001")},
                            {"TXTDescSector", QStringLiteral("Administración")}}) &&
           f.Entrada("81", {{"COMUsuario", QStringLiteral("ADMIN")},
                            {"TXTNombre", QStringLiteral("Administrador")},
                            {"CHKArticulos", QStringLiteral("S")}});
}

// The first state of an import order, which every new order takes.
bool importacion(const Familias &f)
{
    return f.Entrada(
        "65", {{"TXTCodPed", QStringLiteral("01")}, {"TXTDescPed", QStringLiteral("Pendiente")}});
}

// Writes the provinces, then the countries, then one transport, all through the same families
// object, which must hold families 03, 28 and 07.
bool provincias(const Familias &f)
{
    // The codes are listed and not counted by a loop because they have a gap: 14 is followed by
    // 16.
    static const std::pair<const char *, const char *> kProvincias[] = {
        {"00", "Capital Federal"}, {"01", "Buenos Aires"},
        {"02", "Catamarca"},       {"03", "Córdoba"},
        {"04", "Corrientes"},      {"05", "Entre Ríos"},
        {"06", "Jujuy"},           {"07", "Mendoza"},
        {"08", "La Rioja"},        {"09", "Salta"},
        {"10", "San Juan"},        {"11", "San Luis"},
        {"12", "Santa Fe"},        {"13", "Santiago del Estero"},
        {"14", "Tucumán"},         {"16", "Chaco"},
        {"17", "Chubut"},          {"18", "Formosa"},
        {"19", "Misiones"},        {"20", "Neuquén"},
        {"21", "La Pampa"},        {"22", "Río Negro"},
        {"23", "Santa Cruz"},      {"24", "Tierra del Fuego"}};
    // Codes are plain ASCII, but names carry accents stored as UTF-8. Read as Latin-1, "Córdoba"
    // would come out with two wrong characters in place of the ó, and would measure 8 against the
    // field's length instead of 7.
    for (const auto &[codigo, nombre] : kProvincias)
        if (!f.Entrada("03", {{"TXTCodProvincia", QString::fromLatin1(codigo)},
                              {"TXTDescProvincia", QString::fromUtf8(nombre)}}))
            return false;
    // By the tax authority's country codes.
    static const std::pair<const char *, const char *> kPaises[] = {
        {"200", "Argentina"}, {"202", "Bolivia"},  {"203", "Brasil"},
        {"208", "Chile"},     {"221", "Paraguay"}, {"225", "Uruguay"}};
    for (const auto &[codigo, nombre] : kPaises)
        if (!f.Entrada("28", {{"TXTCodPais", QString::fromLatin1(codigo)},
                              {"TXTNombrePais", QString::fromUtf8(nombre)}}))
            return false;
    return f.Entrada("07", {{"TXTCodTransporte", QStringLiteral("001")},
                            {"TXTDescTransporte", QStringLiteral("Retira el Cliente")}});
}

// Cash, and thirty days.
bool condiciones()
{
    struct Condicion
    {
        const char *codigo, *descripcion;
        int dias;
    };
    // The local Condicion holds only what differs between the rows; the record that is written is
    // CondicionesVenta::Condicion, whose qualified name keeps the two apart.
    for (const Condicion &d : {Condicion{"01", "Contado", 0}, Condicion{"02", "30 Días", 30}}) {
        CondicionesVenta::Condicion c;
        if (CondicionesVenta::Leo(QString::fromLatin1(d.codigo), c))
            continue;
        c.codigo = QString::fromLatin1(d.codigo);
        c.descripcion = QString::fromUtf8(d.descripcion);
        // Only the first instalment is filled: {0, 100} for "Contado" and {30, 100} for "30 Días".
        // The other instalments stay as a new record has them.
        c.cuotas[0] = {d.dias, 100};
        if (!CondicionesVenta::Grabo(c, kTitulo))
            return false;
    }
    return true;
}

// The identifier kinds and the regimes are both attempted before either result is tested; after
// that the tax codes are written one at a time, stopping at the first that fails.
bool impuestos(const Familias &f)
{
    // The kinds of tax identifier, and the tax codes of articles and customers with the
    // rates in force.
    const bool cuit = f.Entrada("21", {{"TXTCodigoCUIT", QStringLiteral("80")},
                                       {"TXTDescripcionCUIT", QStringLiteral("C.U.I.T.")},
                                       {"COMTipoCUIT", QStringLiteral("C")}}) &&
                      f.Entrada("21", {{"TXTCodigoCUIT", QStringLiteral("96")},
                                       {"TXTDescripcionCUIT", QStringLiteral("D.N.I.")},
                                       {"COMTipoCUIT", QStringLiteral("2")}});
    // The retention regimes most purchases fall under.
    const bool regimenes =
        f.Entrada("52", {{"TXTCodRegimen", QStringLiteral("078")},
                         {"TXTDescRegimen", QStringLiteral("Enajenación de Bienes Muebles")}}) &&
        f.Entrada("52", {{"TXTCodRegimen", QStringLiteral("094")},
                         {"TXTDescRegimen", QStringLiteral("Locaciones de Obras y Servicios")}});
    if (!cuit || !regimenes)
        return false;
    // Each article rate has a rate number of its own: the rate lines of a voucher are one per
    // number, and two percentages under one number are refused as inconsistent.
    struct Codigo
    {
        const char *tipo, *codigo, *nombre, *responsable, *letra;
        double iva;
        // Rows that leave the rate number out, here those of types C and P, take 1. Article rows
        // state theirs, and a new article rate needs the next number that is free.
        int tasa = 1;
    };
    static const Codigo kCodigos[] = {{"A", "01", "I.V.A. 21%", "01", "A", 21, 1},
                                      {"A", "02", "I.V.A. 10,5%", "01", "A", 10.5, 2},
                                      {"A", "03", "Exento", "01", "A", 0, 3},
                                      {"C", "RI", "Resp. Inscripto", "01", "A", 0},
                                      {"C", "CF", "Cons. Final", "05", "B", 0},
                                      {"C", "MO", "Monotributo", "06", "B", 0},
                                      {"C", "EX", "Exento", "04", "B", 0},
                                      {"P", "RI", "Resp. Inscripto", "01", "A", 0},
                                      {"P", "MO", "Monotributo", "06", "C", 0}};
    for (const Codigo &c : kCodigos) {
        const bool calcula = QLatin1String(c.tipo) != QLatin1String("A") || c.iva > 0;
        // Only the first of the five modes varies. Article code 01 with 21 gives "D", article code
        // 03 with 0 gives "C", and a customer code such as RI gives "A" although its rate is also
        // 0, because the type is asked before the rate counts.
        const QString modo = QLatin1String(c.tipo) == QLatin1String("A")
                                 ? QString(calcula ? QStringLiteral("D") : QStringLiteral("C"))
                                 : QStringLiteral("A");
        if (!f.Entrada("02",
                       {{"OPTTipo", QString::fromLatin1(c.tipo)},
                        {"TXTCodigo", QString::fromLatin1(c.codigo)},
                        {"TXTDescripcion", QString::fromUtf8(c.nombre)},
                        {"COMResponsableDGI", QString::fromLatin1(c.responsable)},
                        {"COMComprobante", QString::fromLatin1(c.letra)},
                        {"COMModo0", modo},
                        {"COMModo1", QStringLiteral("C")},
                        {"COMModo2", QStringLiteral("C")},
                        {"COMModo3", QStringLiteral("C")},
                        {"COMModo4", QStringLiteral("C")}},
                       {{"TXTIva", c.iva}, {"SPNTasa", c.tasa}}))
            return false;
    }
    return true;
}

// Takes two sets because families 34, 35 and 73 belong to the values window, while 33 and 91
// belong to the accounting one. The two entries of family 91 share the code "1"; apart from their
// names, only COMIEEFE ("A" or "E") tells them apart, so it must stay different.
bool fondos(const Familias &valores, const Familias &contabilidad)
{
    return valores.Entrada("34", {{"TXTCodValor", QStringLiteral("EF")},
                                  {"TXTDescValor", QStringLiteral("Efectivo")},
                                  {"OPTProcedencia", QStringLiteral("N")},
                                  {"OPTTipoCDT", QStringLiteral("N")}}) &&
           valores.Entrada("34", {{"TXTCodValor", QStringLiteral("CH")},
                                  {"TXTDescValor", QStringLiteral("Cheq. Terceros")},
                                  {"OPTProcedencia", QStringLiteral("C")},
                                  {"OPTTipoCDT", QStringLiteral("C")}}) &&
           valores.Entrada("34", {{"TXTCodValor", QStringLiteral("CP")},
                                  {"TXTDescValor", QStringLiteral("Cheques Propios")},
                                  {"OPTProcedencia", QStringLiteral("P")},
                                  {"OPTTipoCDT", QStringLiteral("C")}}) &&
           valores.Entrada("35",
                           {{"TXTCodBanco", QStringLiteral("011")},
                            {"TXTDescBanco", QStringLiteral("Banco de la Nación Argentina")}}) &&
           valores.Entrada("35", {{"TXTCodBanco", QStringLiteral("007")},
                                  {"TXTDescBanco", QStringLiteral("Banco de Galicia")}}) &&
           valores.Entrada("73", {{"TXTCodText", QStringLiteral("001")},
                                  {"TXTTexto", QStringLiteral("Cobranza")}}) &&
           valores.Entrada("73", {{"TXTCodText", QStringLiteral("002")},
                                  {"TXTTexto", QStringLiteral("Pago")}}) &&
           contabilidad.Entrada("33", {{"TXTCodMoneda", QStringLiteral("PES")},
                                       {"TXTNombreMoneda", QStringLiteral("Pesos")}}) &&
           contabilidad.Entrada("33",
                                {{"TXTCodMoneda", QStringLiteral("DOL")},
                                 {"TXTNombreMoneda", QStringLiteral("Dólar Estadounidense")}}) &&
           contabilidad.Entrada("91", {{"COMIEEFE", QStringLiteral("A")},
                                       {"COMEFEAct", QStringLiteral("C")},
                                       {"TXTCodEFE", QStringLiteral("1")},
                                       {"TXTNomEFE", QStringLiteral("Cobranzas")}}) &&
           contabilidad.Entrada("91", {{"COMIEEFE", QStringLiteral("E")},
                                       {"COMEFEAct", QStringLiteral("C")},
                                       {"TXTCodEFE", QStringLiteral("1")},
                                       {"TXTNomEFE", QStringLiteral("Pagos")}});
}

// The voucher codes the sales, funds and supplier windows offer, each with its numbering row;
// the invoices and notes of both sides go to their VAT books.
bool comprobantes()
{
    struct Codigo
    {
        // codigo is what the voucher code is stored under, and tipo is what its numbering is
        // looked up by. They can differ: code FA has type FC, so its numbering keys are built from
        // FC.
        const char *codigo, *tipo, *descripcion;
        int numeracion;
        bool libroIva = false;
    };
    static const Codigo kCodigos[] = {{"FA", "FC", "Factura", 1, true},
                                      {"NC", "NC", "Nota de Crédito", 1, true},
                                      {"ND", "ND", "Nota de Débito", 1, true},
                                      {"RC", "RC", "Recibo", 1},
                                      {"CF", "CF", "Crédito de Fondos", 1},
                                      {"DF", "DF", "Débito de Fondos", 1},
                                      {"FP", "FP", "Factura de Proveedor", 1, true},
                                      {"CP", "CP", "Nota Créd. Prov.", 1, true},
                                      {"DP", "DP", "Nota Déb. Prov.", 1, true}};
    for (const Codigo &c : kCodigos) {
        // The key is the prefix plus the code, such as SI121FA. A code already present is passed
        // over whole, its numbering rows included.
        if (!RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + QLatin1String(c.codigo))
                 .isEmpty())
            continue;
        CodigosComprobante::Codigo codigo;
        codigo.codigo = QString::fromLatin1(c.codigo);
        codigo.tipo = QString::fromLatin1(c.tipo);
        codigo.descripcion = QString::fromUtf8(c.descripcion);
        codigo.numeracion = c.numeracion;
        codigo.subdiarioIva = c.libroIva;
        if (!CodigosComprobante::Grabo(codigo, QString()))
            return false;
        const bool conLetra = Numeraciones::LlevaLetra(codigo.tipo);
        // A type that carries a letter gets two numbering rows, A and B, the letters the customer
        // tax codes above use. A type without one gets a single row with an empty letter, and the
        // break below ends the loop after that first pass.
        for (const char *letra : {"A", "B"}) {
            const QString l = conLetra ? QString::fromLatin1(letra) : QString();
            const QString clave =
                Numeraciones::ArmoClave(codigo.tipo, QStringLiteral("0001"), l, {});
            // The numbering row is looked up on its own, since it may exist although the voucher
            // code did not; it then keeps its current numbers.
            if (RutinasPemrin::LeoFuncionTablas(clave).isEmpty() &&
                !Numeraciones::Grabo(codigo.tipo, QStringLiteral("0001"), l, {}, {}, kTitulo))
                return false;
            if (!conLetra)
                break;
        }
    }
    return true;
}

// The general options a company starts with: amounts, prices, quantities and packages of two
// decimals, and branch 0001, the branch of the numbering rows above.
bool opciones()
{
    const QString clave = QStringLiteral("SI00106");
    if (!RutinasPemrin::LeoFuncionTablas(clave).isEmpty())
        return true;
    QString funcion(100, QLatin1Char(' '));
    // Offsets here count from zero, so the decimals fill 20 to 23 and the branch 55 to 58. Each
    // replacement is as long as what it replaces, which keeps the row at 100 characters and the
    // later columns in place.
    funcion.replace(20, 4, QStringLiteral("2222"));
    // Must be the same branch that comprobantes passes to the numbering keys; changing one without
    // the other leaves the company on a branch that has no numbering rows.
    funcion.replace(55, 4, QStringLiteral("0001"));
    return RutinasDorsel::GraboTablas(QStringLiteral("I"), clave, funcion);
}

// An analysis of the supplier and customer account projections and agings: 30, 60 and 90 days
// and the open end, written as the other tables' window writes its groups.
bool analisis()
{
    struct Analisis
    {
        // rotulo is a pattern whose %1 takes the days of each bounded column; resto is the whole
        // label of the last one.
        const char *familia, *titulo, *rotulo, *resto;
    };
    const QString codigo = QStringLiteral("01");
    for (const Analisis &a :
         {Analisis{"SI221", "Proyección a 30, 60 y 90 Días", "A %1 Días", "Más de 90"},
          Analisis{"SI231", "Antigüedad a 30, 60 y 90 Días", "Hasta %1 Días", "Más de 90"}}) {
        const QString familia = QLatin1String(a.familia);
        DefinicionesOtros::Grupo g;
        if (DefinicionesOtros::LeoGrupo(familia, codigo, g))
            continue;
        g.codigo = codigo;
        g.descripcion = QString::fromUtf8(a.titulo);
        for (int b = 1; b <= 4; ++b) {
            // Passes 1 to 3 give 30, 60 and 90 days, and the fourth gives 999 for the open end.
            // For SI221 the columns are {"30", "A 30 Días"}, {"60", "A 60 Días"}, {"90", "A 90
            // Días"} and {"999", "Más de 90"}. Columns are indexed from zero, hence b - 1.
            const int dias = b < 4 ? 30 * b : 999;
            g.columnas[std::size_t(b - 1)] = {QString::number(dias),
                                              b < 4 ? QString::fromUtf8(a.rotulo).arg(dias)
                                                    : QString::fromUtf8(a.resto)};
        }
        if (!DefinicionesOtros::GraboGrupo(familia, g, kTitulo))
            return false;
    }
    return true;
}

// The date controls of every module, open for the current year.
bool periodos()
{
    // The year comes from the workstation's clock at the moment of the run.
    const int anio = QDate::currentDate().year();
    const QString rango = QDate(anio, 1, 1).toString(QStringLiteral("yyyyMMdd")) +
                          QDate(anio, 12, 31).toString(QStringLiteral("yyyyMMdd"));
    for (int modulo = 0; modulo < 5; ++modulo) {
        const QString clave = QStringLiteral("SI0015") + QString::number(modulo);
        // An existing control keeps its dates, so a run in a later year does not move a period
        // that is already defined.
        if (!RutinasPemrin::LeoFuncionTablas(clave).isEmpty())
            continue;
        // Two blanks and the 16 digits of the range make 18 characters; padding to 34 puts the
        // three N flags at offsets 34, 36 and 38. For 2025 the digits are 2025010120251231.
        const QString funcion =
            QString(QStringLiteral("  ") + rango).leftJustified(34) + QStringLiteral("N N N");
        if (!RutinasDorsel::GraboTablas(QStringLiteral("I"), clave, funcion))
            return false;
    }
    return true;
}

// The program's PDF printer: every listing can go to a PDF file, on a workstation without any
// printer too. Its definition is whole, as the printers window asks it to be before it keeps a
// change (device fonts, a narrow carriage, portrait, lines of 1/6 inch, the driver's paper and
// bin): a workstation that sets it to mail its files can save that at once.
bool impresoraPdf()
{
    // Builds a row of 100 blanks with texts laid at positions counted from one, unlike the offsets
    // in opciones: {31, "M"} lands at index 30. The length replaced is the text's byte count and
    // Latin-1 gives one character per byte, so the row keeps its length. Texts should stay plain
    // ASCII.
    const auto fila = [](std::initializer_list<std::pair<int, const char *>> campos) {
        QString funcion(100, QLatin1Char(' '));
        for (const auto &[posicion, texto] : campos)
            funcion.replace(posicion - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
        return funcion;
    };
    const std::pair<QString, QString> filas[] = {
        {QStringLiteral("LPTS1PD0"), fila({{1, "Archivo PDF"},
                                           {31, "M"},
                                           {33, "A"},
                                           {36, "9"},
                                           {37, "PDF"},
                                           {62, "P"},
                                           {80, "6"},
                                           {81, "000"},
                                           {84, "000"}})},
        {QStringLiteral("LPTS1PD1"), fila({{1, "Courier New"}, {36, "Courier New"}})}};
    // The two rows are checked separately, so a missing one is added without touching the other.
    for (const auto &[clave, funcion] : filas)
        if (RutinasPemrin::LeoFuncionTablas(clave).isEmpty() &&
            !RutinasDorsel::GraboTablas(QStringLiteral("I"), clave, funcion))
            return false;
    return true;
}

// The funds accounts are records of the chart of accounts and not coded-table rows, so they are
// written through ClsPlanctas. It is given the connection explicitly, and that must be the one
// Grabo opened its transaction on.
bool cuentasFondos(clsConexion &cn)
{
    struct Cuenta
    {
        const char *numero, *nombre, *tipo;
    };
    static const Cuenta kCuentas[] = {{"1001", "Caja", "E"},
                                      {"1002", "Valores a Depositar", "V"},
                                      {"1101", "Banco de la Nación Cta. Cte.", "B"}};
    for (const Cuenta &c : kCuentas) {
        // A new object for each account, so nothing set for one carries over to the next. The
        // connection is set before Existe, which is the first call to need it.
        ClsPlanctas cuenta;
        cuenta.setConexionActiva(cn);
        const QString numero = QString::fromLatin1(c.numero);
        if (cuenta.Existe(numero))
            continue;
        cuenta.setNroCuenta(numero);
        cuenta.setNOMCUENTA(QString::fromUtf8(c.nombre));
        cuenta.setTIPOCUENTA(QString::fromLatin1(c.tipo));
        cuenta.setCODMONEDA(QStringLiteral("L"));
        cuenta.setIMPUTABLE(QStringLiteral("S"));
        cuenta.setGENCCOSTO(QStringLiteral("N"));
        cuenta.setGENANEGOC(QStringLiteral("N"));
        cuenta.setCTAEFE(QStringLiteral("N"));
        cuenta.setFECALTA(QDateTime::currentDateTime());
        if (!cuenta.Grabar(QStringLiteral("I")))
            return false;
    }
    return true;
}

} // namespace

// Each step's reads and writes happen while t is open. The commit is the last term of the &&
// chain, so it is reached only when every step answered true; otherwise the function returns with
// t uncommitted.
bool Grabo(clsConexion &cn)
{
    Transaccion t(cn);
    if (!t.Iniciada())
        return false;
    const QString pais; // the home country's tables
    // Each window's Familias function supplies the field definitions its editor uses, and the
    // class of the same name wraps them for Entrada. An entry must be asked of the set that holds
    // its family, since Entrada looks nowhere else.
    const Familias tablasArticulos(FRMArticulosTabla::Familias(pais));
    const Familias tablasProvincias(FRMProvincias::Familias(pais));
    const Familias tablasImpuestos(FRMImpuestos::Familias(pais));
    const Familias tablasValores(FRMValores::Familias());
    const Familias tablasContabilidad(FRMContabilidad::Familias(pais));
    const Familias tablasCompras(FRMCompras::Familias());
    const Familias tablasImportacion(FRMOtrosImp::Familias());
    return articulos(tablasArticulos) && provincias(tablasProvincias) &&
           impuestos(tablasImpuestos) && compras(tablasCompras) && importacion(tablasImportacion) &&
           fondos(tablasValores, tablasContabilidad) && comprobantes() && condiciones() &&
           opciones() && periodos() && analisis() && impresoraPdf() && cuentasFondos(cn) &&
           t.commit();
}

} // namespace TablasIniciales
