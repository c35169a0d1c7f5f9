/*
 * Builds the families of provinces, carriers, customs offices, customer and supplier categories
 * and countries, and hands them to the base editor. The company's country shapes the first one:
 * with a blank country code a province has tax percentages and an official code, with another
 * those fields are hidden and their columns blanked. Titles and some labels come from global
 * general data read while the families are built, so that data must be loaded before the window is
 * created.
 */
#include "FRMProvincias.h"

#include "DatosGenerales.h"

#include <QLabel>
#include <QTabWidget>

using namespace TablasCodificadas;

namespace {

// The country's word for a province, before the general data names one.
QString provincia()
{
    // A word made of blanks counts as none and falls back to "Provincia".
    const QString palabra = EtiquetaJurisdiccion.trimmed();
    return palabra.isEmpty() ? QStringLiteral("Provincia") : palabra;
}

// The word in the plural, as the first tab and the caption name it.
QString provincias(const QString &pais)
{
    // Country C has a fixed plural; elsewhere an s is added to the word in force, so "Provincia"
    // gives "Provincias".
    return pais == QLatin1String("C") ? QStringLiteral("Regiónes") : provincia() + QLatin1Char('s');
}

// Differs from CampoNumero, whose name changes just in the first letter, by setting
// ocultoEnBlanco. Calling the other one by mistake compiles and drops that flag from the field.
Campo campoNumero(const QString &nombre, const QString &etiqueta, int posicion, int ancho, int nume)
{
    Campo c = CampoNumero(nombre, etiqueta, posicion, ancho, nume);
    c.ocultoEnBlanco = true;
    return c;
}

Familia provinciasDe(const QString &pais)
{
    Familia f;
    f.titulo = provincias(pais);
    f.familia = QStringLiteral("03");
    f.anchoCodigo = 2;
    f.clave = {{QStringLiteral("TXTCodProvincia"), Normalizacion::ComoSeEscribe, 2}};
    // Built apart from the list because calculadora is set on the field once the helper has
    // returned it. It fills columns 41-48.
    Campo minimo =
        campoNumero(QStringLiteral("TXTMinIB"),
                    QStringLiteral("Mínimo Base Imponible Percepción Ingresos Brutos"), 41, 8, 1);
    minimo.calculadora = true;
    // The name takes columns 1-20 and the tax data runs without gaps from 31 to 69: 31-35, 36-40,
    // 41-48, 49-53, 54-58 and 59-69. The official code is at 76-77. No field covers 70-75, so
    // hiding fields does not reach them; the blancos entry below names them as row 0, position 70,
    // length 6.
    f.campos = {
        {.nombre = QStringLiteral("TXTCodProvincia"),
         .etiqueta = QStringLiteral("Código"),
         .requerido = true},
        {.nombre = QStringLiteral("TXTDescProvincia"),
         .etiqueta = QStringLiteral("Nombre"),
         .posicion = 1,
         .ancho = 20,
         .ranura = {'A', 1}},
        campoNumero(QStringLiteral("TXTLocal"), QStringLiteral("% Local (Ventas)"), 31, 5, 2),
        campoNumero(QStringLiteral("TXTMultilateral"), QStringLiteral("% Multilateral (Ventas)"),
                    36, 5, 3),
        minimo,
        campoNumero(QStringLiteral("TXTLocalC"), QStringLiteral("% Local (Compras)"), 49, 5, 4),
        campoNumero(QStringLiteral("TXTMultilateralC"), QStringLiteral("% Multilateral (Compras)"),
                    54, 5, 5),
        {.nombre = QStringLiteral("TXTAnexo"),
         .etiqueta = QStringLiteral("Nro.documento del adquirente según el Anexo A de la RG "
                                    "3776. Exportaciones."),
         .posicion = 59,
         .ancho = 11,
         .ranura = {'A', 2}},
        {.nombre = QStringLiteral("COMCodProvDGI"),
         .etiqueta = QStringLiteral("Código de Provincia Según la A.F.I.P."),
         .control = Control::Combo,
         .empaque = Empaque::TextoDerecha,
         .posicion = 76,
         .ancho = 2,
         .ranura = {'A', 3},
         .valorPrimero = true,
         .requerido = true,
         .conserva = true},
    };
    // Outside the home country the whole of 31-77 goes blank, the positions between too.
    if (!pais.trimmed().isEmpty())
        f.blancos = {{0, 70, 6}};
    // The country is captured by value because the hook runs after this function has returned,
    // when a reference to the parameter could be gone.
    f.alCargar = [pais](EditorTablas &e) {
        // A blank country code is the home country. FamiliaDe(0) relies on the provinces being the
        // first family in Familias, and the limit of 31 leaves the code and the name in view. The
        // return skips filling a combo that has just been hidden.
        if (!pais.trimmed().isEmpty()) {
            // Outside the home country the province has no tax data: positions 31-77 go blank.
            for (const Campo &c : e.FamiliaDe(0).campos)
                if (c.posicion >= 31)
                    e.MuestroCampo(c.nombre, false);
            return;
        }
        // The code comes before the name here, which is why the field sets valorPrimero: choosing
        // "12;SANTA FE" stores 12. The numbers follow an official list that has no 15, so they
        // must not be renumbered or taken from the item's index.
        e.LlenoElementos(
            QStringLiteral("COMCodProvDGI"),
            {QStringLiteral("00;CAPITAL FEDERAL"), QStringLiteral("01;BUENOS AIRES"),
             QStringLiteral("02;CATAMARCA"),       QStringLiteral("03;CORDOBA"),
             QStringLiteral("04;CORRIENTES"),      QStringLiteral("05;ENTRE RIOS"),
             QStringLiteral("06;JUJUY"),           QStringLiteral("07;MENDOZA"),
             QStringLiteral("08;LA RIOJA"),        QStringLiteral("09;SALTA"),
             QStringLiteral("10;SAN JUAN"),        QStringLiteral("11;SAN LUIS"),
             QStringLiteral("12;SANTA FE"),        QStringLiteral("13;SANTIAGO DEL ESTERO"),
             QStringLiteral("14;TUCUMAN"),         QStringLiteral("16;CHACO"),
             QStringLiteral("17;CHUBUT"),          QStringLiteral("18;FORMOSA"),
             QStringLiteral("19;MISIONES"),        QStringLiteral("20;NEUQUEN"),
             QStringLiteral("21;LA PAMPA"),        QStringLiteral("22;RIO NEGRO"),
             QStringLiteral("23;SANTA CRUZ"),      QStringLiteral("24;TIERRA DEL FUEGO")});
    };
    return f;
}

// A carrier takes two rows, one with no suffix and one with suffix 1. The name is alone in the
// first; fields with fila = 1 go to the second, whose columns start again at 1.
Familia transportes()
{
    Familia f;
    f.titulo = QStringLiteral("Transportes");
    f.familia = QStringLiteral("07");
    f.anchoCodigo = 3;
    f.clave = {{QStringLiteral("TXTCodTransporte"), Normalizacion::Ceros, 3}};
    f.sufijos = {QString(), QStringLiteral("1")};
    // In the second row the address takes 1-55, the tax number 56-70 and the plate 71-78, side by
    // side, so widening one runs into the next. The label of the tax number is the general data's
    // word, or "C.U.I.T." when that is blank.
    f.campos = {
        {.nombre = QStringLiteral("TXTCodTransporte"), .etiqueta = QStringLiteral("Código")},
        {.nombre = QStringLiteral("TXTDescTransporte"),
         .etiqueta = QStringLiteral("Nombre"),
         .posicion = 1,
         .ancho = 60,
         .ranura = {'A', 1}},
        {.nombre = QStringLiteral("TXTDirTransporte"),
         .etiqueta = QStringLiteral("Dirección"),
         .fila = 1,
         .posicion = 1,
         .ancho = 55,
         .ranura = {'A', 2}},
        {.nombre = QStringLiteral("TXTCuit"),
         .etiqueta = EtiquetaIdTributaria.trimmed().isEmpty() ? QStringLiteral("C.U.I.T.")
                                                              : EtiquetaIdTributaria.trimmed(),
         .fila = 1,
         .posicion = 56,
         .ancho = 15,
         .ranura = {'A', 3}},
        {.nombre = QStringLiteral("TXTPatente"),
         .etiqueta = QStringLiteral("Patente Vehiculo"),
         .fila = 1,
         .posicion = 71,
         .ancho = 8,
         .ranura = {'A', 4}},
    };
    return f;
}

// A family of a code and a name of 30 characters.
Familia familiaCodigoYNombre(const QString &titulo, const QString &familia, const QString &codigo,
                             const QString &nombre, Normalizacion normalizacion, int ancho,
                             const QString &etiqueta = QStringLiteral("Nombre"))
{
    // The width passed as ancho is that of the code; the name has a fixed width of 30. The same
    // control name goes into the key and into the first field, which ties the two together.
    Familia f;
    f.titulo = titulo;
    f.familia = familia;
    f.anchoCodigo = ancho;
    f.clave = {{codigo, normalizacion, ancho}};
    f.campos = {
        {.nombre = codigo, .etiqueta = QStringLiteral("Código")},
        {.nombre = nombre, .etiqueta = etiqueta, .posicion = 1, .ancho = 30, .ranura = {'A', 1}}};
    return f;
}

} // namespace

std::vector<Familia> FRMProvincias::Familias(const QString &pais)
{
    // Provinces have to stay first, since their load hook looks itself up as family 0. The two
    // category families have the same layout, and their control names end in 0 and 1 because
    // controls are looked up by name within one window.
    return {provinciasDe(pais),
            transportes(),
            familiaCodigoYNombre(QStringLiteral("Aduanas"), QStringLiteral("06"),
                                 QStringLiteral("TXTCodAduana"), QStringLiteral("TXTDescAduana"),
                                 Normalizacion::Ceros, 2),
            familiaCodigoYNombre(QStringLiteral("Rubros Clientes"), QStringLiteral("82"),
                                 QStringLiteral("TXTCodRubro0"), QStringLiteral("TXTDescRubro0"),
                                 Normalizacion::Recortado, 6, QStringLiteral("Descripción")),
            familiaCodigoYNombre(QStringLiteral("Rubros Proveedores"), QStringLiteral("83"),
                                 QStringLiteral("TXTCodRubro1"), QStringLiteral("TXTDescRubro1"),
                                 Normalizacion::Recortado, 6, QStringLiteral("Descripción")),
            familiaCodigoYNombre(QStringLiteral("Países"), QStringLiteral("28"),
                                 QStringLiteral("TXTCodPais"), QStringLiteral("TXTNombrePais"),
                                 Normalizacion::Ceros, 3)};
}

// The caption and the families take the country here, once, so a change of country shows in the
// next window created. Familias can be called at this point because it is static.
FRMProvincias::FRMProvincias(QWidget *parent)
    : EditorTablas(provincias(DatosGenerales.PAIS) + QStringLiteral(", Transportes y Aduanas"),
                   QStringLiteral("TP"), Familias(DatosGenerales.PAIS), QStringLiteral("LSTDatos"),
                   parent)
{
}
