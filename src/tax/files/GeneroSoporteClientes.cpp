/*
 * Holds the rules that hang on the file type and jurisdiction codes, and sends a run to the writer
 * they call for. Habilito, Jurisdicciones and the two regime functions answer for the state of the
 * controls; ControlDelTipo builds the listing and GeneroSoporte picks the data and its writer.
 * Nothing is stored between calls: the same one-letter type and two-letter jurisdiction are passed
 * in each time and compared as exact text.
 */
#include "GeneroSoporteClientes.h"

#include "ControlSoporte.h"
#include "EmpresaActual.h"
#include "TablasFilas.h"

namespace SoporteClientes {

namespace {

// The match is exact and case-sensitive, so an empty value matches none of the lists used here.
bool unoDe(const QString &valor, std::initializer_list<const char *> codigos)
{
    for (const char *codigo : codigos)
        if (valor == QLatin1String(codigo))
            return true;
    return false;
}

} // namespace

const QStringList &TiposDeArchivo()
{
    // The letter after the semicolon is what the rest of these functions compare. A type added
    // here also needs its own branch in ControlDelTipo and GeneroSoporte, or it takes their final
    // defaults: the heading of type B and the VAT withholdings.
    static const QStringList tipos = {QStringLiteral("Archivo IVAVTA.DAT;A"),
                                      QStringLiteral("Auditoria Fiscal IVAVTA.340;F"),
                                      QStringLiteral("Percepción de I.V.A.;I"),
                                      QStringLiteral("Percepción de Ingresos Brutos;P"),
                                      QStringLiteral("Retención de I.V.A.;H"),
                                      QStringLiteral("Retención de Ganancias;G"),
                                      QStringLiteral("Retención de Ingresos Brutos;B"),
                                      QStringLiteral("Retenciónes con destíno al SUSS;S")};
    return tipos;
}

Habilitacion Habilito(const QString &tipo, const QString &jurisdiccion)
{
    const bool percepcion = tipo == QLatin1String("P");
    // The values follow the order of the fields in Habilitacion: regime, jurisdiction, concept. P
    // with CF gives true, true, false; P with CH gives false, true, true; H gives true, false,
    // false whatever the jurisdiction.
    return {unoDe(tipo, {"I", "H", "G"}) || (percepcion && unoDe(jurisdiccion, {"CF", "SF", "CB"})),
            percepcion || tipo == QLatin1String("B"),
            percepcion && jurisdiccion == QLatin1String("CH")};
}

QStringList Jurisdicciones(const QString &tipo)
{
    // Type B starts its list with Santa Fe and the other types with Capital Federal. Types that
    // take no jurisdiction also get the long list; Habilito is what keeps that frame closed for
    // them.
    if (tipo == QLatin1String("B"))
        return {QStringLiteral("SF;Santa Fe"), QStringLiteral("CF;Capital Federal"),
                QStringLiteral("BA;Buenos Aires")};
    return {QStringLiteral("CF;Capital Federal"), QStringLiteral("SL;San Luis"),
            QStringLiteral("CH;Chaco"),           QStringLiteral("BA;Buenos Aires"),
            QStringLiteral("SF;Santa Fe"),        QStringLiteral("TU;Tucuman"),
            QStringLiteral("CB;Cordoba"),         QStringLiteral("CO;Corrientes")};
}

QString RegimenDelTipo(const QString &tipo, const QString &jurisdiccion)
{
    if (tipo == QLatin1String("I"))
        return QStringLiteral("493");
    if (tipo == QLatin1String("P") && jurisdiccion == QLatin1String("CF"))
        return QStringLiteral("014");
    return {};
}

std::optional<QString> RegimenDeLaJurisdiccion(const QString &tipo, const QString &jurisdiccion)
{
    // No value and an empty value differ: the first leaves the typed regime alone, the second
    // proposes a blank one. Within type P, going from CF to CB to SL gives 014, then 001, then
    // blank.
    if (tipo != QLatin1String("P"))
        return std::nullopt;
    if (jurisdiccion == QLatin1String("CF"))
        return QStringLiteral("014");
    if (jurisdiccion == QLatin1String("CB"))
        return QStringLiteral("001");
    return QString();
}

QString CarpetaDGI()
{
    const QString carpeta = RutinasGenerales::LeoParametro(QStringLiteral("CARPETADGI"));
    // The company folder is joined to DGI/ as it stands, so it has to end with its own separator.
    // A folder from the parameter is returned unchanged.
    return carpeta.isEmpty() ? DirectorioEmpresaActual + QStringLiteral("DGI/") : carpeta;
}

namespace {

Resultado percepcionesIB(const QString &jurisdiccion, const Pedido &pedido,
                         ArchivosDeSalida &archivos, ResumenArchivos &resumen, const Avance &avance)
{
    // Called inside the branch taken, so a run reads the vouchers once, with the selection its own
    // writer needs. CB, SL and TU use the selection with zeros; the others use the plain one.
    const auto leo = [&](Seleccion seleccion) {
        return Comprobantes::DelPeriodo(pedido.desde, pedido.hasta, seleccion, jurisdiccion);
    };
    if (jurisdiccion == QLatin1String("CF"))
        return GeneroPercepcionesCapital(pedido, leo(Seleccion::PercepcionIB), archivos, resumen,
                                         avance);
    if (jurisdiccion == QLatin1String("CB"))
        return GeneroPercepcionesCordoba(pedido, leo(Seleccion::PercepcionIBConCeros), archivos,
                                         resumen, avance);
    if (unoDe(jurisdiccion, {"SL", "TU"})) {
        // The test above lets in only SL and TU, so whatever is not SL is Tucumán. The same value
        // selects the register read and the layout written; the two must agree.
        const JurisdiccionPadron j = jurisdiccion == QLatin1String("SL")
                                         ? JurisdiccionPadron::SanLuis
                                         : JurisdiccionPadron::Tucuman;
        return GeneroPercepcionesConPadron(pedido, j, LeoPadron(pedido.desde, pedido.hasta, j),
                                           leo(Seleccion::PercepcionIBConCeros), archivos, resumen,
                                           avance);
    }
    // BA has no test of its own and arrives through this default. A new jurisdiction needs its
    // branch before the final call, or it is written as Buenos Aires.
    JurisdiccionPercepcion j = JurisdiccionPercepcion::BuenosAires;
    if (jurisdiccion == QLatin1String("CH"))
        j = JurisdiccionPercepcion::Chaco;
    else if (jurisdiccion == QLatin1String("SF"))
        j = JurisdiccionPercepcion::SantaFe;
    else if (jurisdiccion == QLatin1String("CO"))
        j = JurisdiccionPercepcion::Corrientes;
    return GeneroPercepcionesIB(pedido, j, EmpresaActual(), leo(Seleccion::PercepcionIB), archivos,
                                resumen, avance);
}

} // namespace

std::unique_ptr<ControlSoporte> ControlDelTipo(const QString &tipo, const QString &jurisdiccion,
                                               const Pedido &pedido, RegistroListado *listado)
{
    const auto fecha = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    QStringList primeraHoja{QStringLiteral("Desde-Hasta Fecha: ") + fecha(pedido.desde) +
                            QStringLiteral(" - ") + fecha(pedido.hasta)};
    // P and B are the types Habilito opens the jurisdiction for; the others would print a code
    // that played no part in the run.
    if (unoDe(tipo, {"P", "B"}))
        primeraHoja << QStringLiteral("Jurisdiccion     : ") + jurisdiccion;
    if (unoDe(tipo, {"H", "G"}))
        primeraHoja << QStringLiteral("Regimen          : ") + pedido.regimen;
    // Start of the heading shared by the withholding types H, G, S and B, which differ only in the
    // columns after the date.
    const QString retenciones =
        QStringLiteral("C.U.I.T.        Razon Social                     Fecha    ");
    // Headings are fixed-width text. Adjacent literals join into one line, so the spaces at their
    // ends count towards the column positions.
    QString columnas;
    if (tipo == QLatin1String("A"))
        columnas = QStringLiteral("Fecha  TC Comprobante   Cliente         CUIT/Doc.           "
                                  "Total       Gravado     Liquidado        Exento  Percepciones "
                                  "CM Cambio CO");
    else if (tipo == QLatin1String("F"))
        columnas = QStringLiteral("Fecha  TC Comprobante   Cliente         CUIT/Doc.           "
                                  "Total       Gravado    No Gravado  Liquidado R.I. O.P.Exentas "
                                  "  Percepcion");
    else if (tipo == QLatin1String("I"))
        columnas = QStringLiteral("Orden   Fecha    T.I. CUIT           Cliente Razon Social      "
                                  "                       Importe Comprobante");
    else if (tipo == QLatin1String("P"))
        columnas = QStringLiteral("Cliente                                           "
                                  "Nro.C.U.I.T.   Fecha     Comprobante     Alicuota       "
                                  "Percepcion");
    else if (unoDe(tipo, {"H", "G"}))
        columnas = retenciones + QStringLiteral("Comprobante      Regimen          Importe");
    else if (tipo == QLatin1String("S"))
        columnas = retenciones + QStringLiteral("Comprobante               Importe");
    else
        columnas = retenciones + QStringLiteral("Certificado                Importe");
    // Appended after the type's heading is chosen, since only withholdings of Capital Federal
    // carry the calculation base.
    if (tipo == QLatin1String("B") && jurisdiccion == QLatin1String("CF"))
        columnas += QStringLiteral("   Base de Calculo");
    return std::make_unique<ControlSoporte>(
        listado, ControlSoporte::TextoDelTipo(TiposDeArchivo(), tipo), primeraHoja, columnas);
}

Resultado GeneroSoporte(const QString &tipo, const QString &jurisdiccion, const Pedido &pedido,
                        ArchivosDeSalida &archivos, ResumenArchivos &resumen, const Avance &avance)
{
    if (tipo == QLatin1String("A"))
        return GeneroIvaVentas(pedido, EmpresaActual(),
                               Comprobantes::DelPeriodo(pedido.desde, pedido.hasta), archivos,
                               resumen, avance);
    if (tipo == QLatin1String("F"))
        return GeneroAuditoria(pedido, EmpresaActual(),
                               Comprobantes::DelPeriodo(pedido.desde, pedido.hasta), archivos,
                               resumen, avance);
    if (tipo == QLatin1String("I"))
        return GeneroPercepcionesIva(
            pedido, Comprobantes::DelPeriodo(pedido.desde, pedido.hasta, Seleccion::PercepcionIva),
            archivos, resumen, avance);
    if (tipo == QLatin1String("P"))
        return percepcionesIB(jurisdiccion, pedido, archivos, resumen, avance);
    // Type H has no test below and keeps this starting value. For B, CF and SF are told apart and
    // any other jurisdiction becomes Buenos Aires.
    ClaseRetencion clase = ClaseRetencion::Iva;
    if (tipo == QLatin1String("G"))
        clase = ClaseRetencion::Ganancias;
    else if (tipo == QLatin1String("S"))
        clase = ClaseRetencion::Suss;
    else if (tipo == QLatin1String("B"))
        clase = jurisdiccion == QLatin1String("CF")   ? ClaseRetencion::CapitalFederal
                : jurisdiccion == QLatin1String("SF") ? ClaseRetencion::SantaFe
                                                      : ClaseRetencion::BuenosAires;
    // The same class goes to the reader and the writer, so the rows read are of the kind the
    // layout expects.
    return GeneroRetenciones(pedido, clase, LeoRetenciones(pedido.desde, pedido.hasta, clase),
                             archivos, resumen, avance);
}

} // namespace SoporteClientes
