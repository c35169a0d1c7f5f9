/*
 * Turns stored table rows and registry values into the data an editor handles, and writes back the
 * registry part. Rows travel from LeoFilas to TextoCampo, which picks out one control's field. A
 * level structure goes through Niveles::Cargo, then Clic, then ValidoNiveles, and leaves as
 * Estructura. The workstation settings make a round trip through LeoPuesto and GraboPuesto, which
 * must agree on section and value names. The branch grid is built by ArmoGrilla, filled by
 * CargoGrilla and stored by GraboGrilla, all three relying on the voucher code to identify a row.
 */
#include "EdicionDatosGenerales.h"

#include "Dialogos.h"
#include "FilasDatosGenerales.h"
#include "Recordset.h"
#include "Registro.h"
#include "TablasFilas.h"

#include <QLocale>

namespace EdicionDatosGenerales {

namespace {

const QString kVarios = QStringLiteral("Varios");

// Builds the section of a setting kept per company. The setting names the section and the company
// names the value inside it, so company "001" has its branch under section "Varios\Sucursal",
// value "001".
QString deLaEmpresa(const QString &valor)
{
    return kVarios + QLatin1Char('\\') + valor;
}

// Each company and voucher code pair gets a key of its own, for example
// "Varios\SucursalSugerida\001\FA", so GraboGrilla can delete one suggestion without touching the
// others.
QString claveSugerida(const QString &empresa, const QString &codigo)
{
    return QStringLiteral("Varios\\SucursalSugerida\\") + empresa + QLatin1Char('\\') + codigo;
}

// The comparison is exact, with no trimming or case folding, so an absent setting also ends as the
// default unless the list holds an empty string.
QString unoDe(const QString &valor, const QStringList &lista, const QString &porDefecto)
{
    return lista.contains(valor) ? valor : porDefecto;
}

// The countries in the order of the editor's flags.
struct Pais
{
    const char *letra;
    const char *nombre;
};
// PaisSiguiente steps through this order, and both it and indicePais use the literal 8 as the
// table's length, so adding a country means changing those too. The names are read as UTF-8
// because of the accent in "Perú".
constexpr Pais kPaises[] = {{" ", "Argentina"}, {"P", "Paraguay"}, {"U", "Uruguay"},
                            {"R", "Perú"},      {"B", "Bolivia"},  {"Z", "Brasil"},
                            {"M", "Mexico"},    {"C", "Chile"}};

// Gives the position in kPaises for the first character of the country. An empty or blank country
// is looked up as the single space that stands for Argentina.
int indicePais(const QString &pais)
{
    const QString letra = pais.trimmed().isEmpty() ? QStringLiteral(" ") : pais.left(1);
    for (int i = 0; i < 8; ++i)
        if (letra == QLatin1String(kPaises[i].letra))
            return i;
    // An unknown letter counts as the first entry, so callers can index kPaises without checking
    // the result.
    return 0;
}

} // namespace

std::map<QString, QString> LeoFilas()
{
    std::map<QString, QString> filas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("TABLAS.CLAVE,TABLAS.FUNCION"),
                                   QStringLiteral("SI001"));
    // The padding also truncates, so each stored text is exactly 100 characters long. If two rows
    // share their first seven characters, the later one replaces the earlier.
    for (; !rst.Eof(); rst.MoveNext())
        filas[rst.Texto(QStringLiteral("CLAVE")).left(7)] =
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100, QLatin1Char(' '), true);
    return filas;
}

// Searches the field layout for the control, then takes the field's text from the row that the
// layout names. A control that is not in the layout gives a null string.
QString TextoCampo(const std::map<QString, QString> &filas, const QString &control)
{
    for (const FilasDatosGenerales::Fila &fila : FilasDatosGenerales::Filas())
        for (const FilasDatosGenerales::Campo &c : fila.campos)
            if (c.control == control) {
                // The lookup uses find rather than the subscript operator because the map is
                // const; a missing row is handed to TextoDe as an empty text.
                const auto f = filas.find(QString(fila.clave));
                return FilasDatosGenerales::TextoDe(f == filas.end() ? QString() : f->second, c);
            }
    return {};
}

QStringList CodigosDeTipo(const QString &tipo, std::optional<QChar> movimiento)
{
    QStringList codigos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI121"));
    for (; !rst.Eof(); rst.MoveNext()) {
        // The padding guarantees that position 21 exists, which the at() call below requires even
        // when the stored text is short.
        const QString f = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100, QLatin1Char(' '));
        // The kind is in characters 16 and 17 and the movement in character 22. Without a movement
        // given, the kind alone decides. The code itself is characters 6 and 7 of the key, after
        // the "SI121" prefix.
        if (f.mid(15, 2) == tipo && (!movimiento || f.at(21) == *movimiento))
            codigos << rst.Texto(QStringLiteral("CLAVE")).mid(5, 2).trimmed() + QLatin1Char(';') +
                           f.left(15).trimmed();
    }
    return codigos;
}

// A value above the maximum gives the minimum too; it is not clamped. With the range 0 to 9, "12"
// reads 0.
int DigitoEnRango(const QString &texto, int minimo, int maximo)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok && n >= minimo && n <= maximo ? n : minimo;
}

// Removes inner spaces as well as outer ones and parses with the C locale, so the regional
// settings of the machine do not change the result: "1 234.5" reads 1234.5.
double NumeroDeFila(const QString &texto)
{
    QString t = texto;
    t.remove(QLatin1Char(' '));
    bool ok = false;
    const double n = QLocale::c().toDouble(t, &ok);
    return ok ? n : 0;
}

// "12" becomes "0012" and an empty text "0000", while a text over four characters loses its
// beginning: "12345" becomes "2345".
QString CompletoSucursal(const QString &texto)
{
    return QString(QStringLiteral("0000") + texto.trimmed()).right(4);
}

QString CompletoCarpeta(const QString &carpeta)
{
    const QString c = carpeta.trimmed();
    return c.isEmpty() || c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('/');
}

// Four names are enough for the five levels that ValidoNiveles allows, since NombreHabilitado
// leaves the last level without one.
Niveles::Niveles(int digitos) : m_presionados(digitos, false), m_nombres(4)
{
}

// Replaces whatever was loaded before. A row starting "3221" has three levels of 2, 2 and 1
// digits, so the totals 2, 4 and 5 press the panels with indexes 1, 3 and 4.
void Niveles::Cargo(const QString &funcion)
{
    const QString f = funcion.leftJustified(100, QLatin1Char(' '));
    m_presionados.fill(false);
    m_cantidad = 0;
    for (QString &n : m_nombres)
        n.clear();
    const int niveles = DigitoEnRango(f.mid(0, 1), 0, 9);
    int total = 0;
    for (int i = 1; i <= niveles; ++i) {
        total += DigitoEnRango(f.mid(i, 1), 0, 9);
        // A level of zero digits leaves the total where it was, so the panel is already pressed,
        // or the total is still 0, and nothing is counted twice. Totals beyond the last panel are
        // skipped.
        if (total >= 1 && total <= Digitos() && !m_presionados[total - 1]) {
            m_presionados[total - 1] = true;
            ++m_cantidad;
        }
        // Names are ten characters wide: level 1 starts at index 9, level 2 at index 19, and so on
        // up to level 4.
        if (i <= 4)
            m_nombres[i - 1] = f.mid(10 * i - 1, 10).trimmed();
    }
}

void Niveles::Clic(int k)
{
    if (k < 0 || k >= Digitos())
        return;
    // The flag is flipped first, so its new value tells whether the count goes up or down.
    // Cantidad depends on this staying paired with the flag.
    m_presionados[k] = !m_presionados[k];
    m_cantidad += m_presionados[k] ? 1 : -1;
}

// An index outside 0 to 3 is ignored, so the list keeps its four entries.
void Niveles::setNombre(int i, const QString &nombre)
{
    if (i >= 0 && i < 4)
        m_nombres[i] = nombre;
}

// Reverses Cargo: the length of each level is the distance from the previous pressed panel.
// Pressed indexes 1, 3 and 4 give 2, 2 and 1. Panels after the last pressed one belong to no level
// and add nothing.
GrabacionDatosGenerales::EstructuraNiveles Niveles::Estructura() const
{
    GrabacionDatosGenerales::EstructuraNiveles e;
    int anterior = 0;
    for (int j = 1; j <= Digitos(); ++j)
        if (m_presionados[j - 1]) {
            e.digitos.append(j - anterior);
            anterior = j;
        }
    e.nombres = m_nombres;
    return e;
}

bool ValidoNiveles(Niveles &articulos, Niveles &clientes, Niveles &proveedores)
{
    // This has to come before the count check, because pressing a panel adds a level: a customer
    // structure that already had five levels without the seventh panel now has six and is refused.
    for (Niveles *n : {&clientes, &proveedores})
        if (!n->Presionado(6))
            n->Clic(6);
    for (const Niveles *n : {&articulos, &clientes, &proveedores})
        if (n->Cantidad() < 1 || n->Cantidad() > 5) {
            Dialogos::MsgBox(QStringLiteral("La Cantidad de Niveles debe estar entre 1 y 5."),
                             Dialogos::Icono::Exclamacion,
                             QStringLiteral("Error en la Cantidad de Niveles"));
            return false;
        }
    // Measures each article level from the previous pressed panel. The limit matches Cargo, which
    // reads a level's length as a single digit: panels 3 and 13 pressed with none between make a
    // level of 10 and fail.
    int anterior = 0;
    for (int j = 1; j <= articulos.Digitos(); ++j)
        if (articulos.Presionado(j - 1)) {
            if (j - anterior > 9) {
                Dialogos::MsgBox(
                    QStringLiteral(
                        "La Cantidad de Dígitos de cada Nivel NO PUEDE ser MAYOR que 9."),
                    Dialogos::Icono::Exclamacion,
                    QStringLiteral("Error en la Cantidad de Dígitos por Nivel"));
                return false;
            }
            anterior = j;
        }
    return true;
}

// Starts from the defaults of ReglasPais, and each branch changes just what differs for its
// country. The blank country is Argentina. A letter without a branch keeps the defaults, except
// that autoimpresor is false.
ReglasPais ReglasDe(const QString &pais)
{
    ReglasPais r;
    const QString p = pais.trimmed();
    // The frames hidden by the countries that share one list. Paraguay has its own list below,
    // without frame 6, because it shows that frame with another title and hint.
    const QList<int> minimos = {0, 2, 6, 7, 10, 11, 12};
    r.rg2682 = p.isEmpty();
    r.autoimpresor = p.isEmpty() || p == QLatin1String("B") || p == QLatin1String("P");
    if (p.isEmpty()) {
        r.ayudaMarco6 = QStringLiteral("Si no es agente de retención de IVA asignar el valor cero");
    } else if (p == QLatin1String("P")) {
        r.retIVAProporcional = true;
        r.opEmi = false;
        r.ingresosBrutos = r.agenteRetencion = false;
        r.marcosOcultos = {0, 2, 7, 10, 11, 12};
        r.tituloMarco6 = QStringLiteral("Mínimo Facturas RG 114/115");
        r.ayudaMarco6 = QStringLiteral("Para empresas exportadoras ingresar el valor en negativo");
        r.representante = true;
    } else if (p == QLatin1String("U")) {
        r.opEmi = false;
        r.ingresosBrutos = r.agenteRetencion = false;
        r.firmante = false;
        r.ordenesDePago = false;
        r.marcosOcultos = minimos;
    } else if (p == QLatin1String("R") || p == QLatin1String("C") || p == QLatin1String("B")) {
        r.opEmi = false;
        r.ingresosBrutos = r.agenteRetencion = false;
        r.marcosOcultos = minimos;
        r.llave = p == QLatin1String("B");
    } else if (p == QLatin1String("Z")) {
        r.firmante = false;
        r.tituloIngresosBrutos = QStringLiteral("Nº Inscricao Estadual");
        r.agenteRetencion = false;
        r.marcosOcultos = minimos;
    } else if (p == QLatin1String("M")) {
        r.firmante = false;
        r.ingresosBrutos = r.agenteRetencion = false;
        r.marcosOcultos = minimos;
    }
    return r;
}

// The modulo closes the cycle: "C" is index 7, so the next is index 0, whose space is trimmed to
// the empty text that ReglasDe takes as Argentina. An unknown letter counts as index 0 and moves
// on to "P".
QString PaisSiguiente(const QString &pais)
{
    return QString::fromLatin1(kPaises[(indicePais(pais) + 1) % 8].letra).trimmed();
}

QString NombrePais(const QString &pais)
{
    return QString::fromUtf8(kPaises[indicePais(pais)].nombre);
}

// Combines values common to the workstation, kept directly under "Varios", with values per
// company, kept in the sections that deLaEmpresa builds. Absent or unrecognised values are turned
// into usable defaults here, so the caller gets a complete Puesto.
Puesto LeoPuesto(const QString &empresa, const QString &sucursalEmpresa, bool ingresaEmpresa,
                 const QStringList &valorizaciones)
{
    const auto leo = [](const QString &seccion, const QString &valor) {
        return Registry::LeoRegistro(seccion, valor);
    };
    Puesto p;
    p.directorio = leo(kVarios, QStringLiteral("Directorio")).trimmed();
    // Any decimals are dropped, so a stored "11.0" gives 11, and an absent version gives 0.
    p.excel = static_cast<int>(NumeroDeFila(leo(kVarios, QStringLiteral("ExcelVersion"))));
    p.word = static_cast<int>(NumeroDeFila(leo(kVarios, QStringLiteral("WordVersion"))));
    p.tiempo = leo(kVarios, QStringLiteral("Tiempo")) == QLatin1String("1");
    p.ultimasEmpresas = DigitoEnRango(leo(kVarios, QStringLiteral("Ultimas Empresas")), 0, 9);
    p.editor = leo(kVarios, QStringLiteral("Editor"));
    p.access = leo(kVarios, QStringLiteral("Access"));
    // The two flags default in opposite ways: an absent "MultiplesInstancias" reads false, whereas
    // "Maximizado" is true unless it holds "N".
    p.multiplesInstancias =
        leo(kVarios, QStringLiteral("MultiplesInstancias")).endsWith(QLatin1Char('S'));
    p.maximizado = leo(kVarios, QStringLiteral("Maximizado")).trimmed() != QLatin1String("N");
    p.sincronizarFecha =
        leo(deLaEmpresa(QStringLiteral("SincronizarFechaServidor")), empresa) == QLatin1String("S");

    // The order sets the precedence: the company's own value, then the one for the whole
    // workstation, then the argument. Each step runs only while the result is still empty.
    p.sucursal = leo(deLaEmpresa(QStringLiteral("Sucursal")), empresa);
    if (p.sucursal.isEmpty())
        p.sucursal = leo(kVarios, QStringLiteral("Sucursal"));
    if (p.sucursal.isEmpty())
        p.sucursal = sucursalEmpresa;
    p.sucursal = p.sucursal.trimmed();
    QString ingresa = leo(deLaEmpresa(QStringLiteral("IngresaSucursal")), empresa);
    if (ingresa.isEmpty())
        ingresa = leo(kVarios, QStringLiteral("IngresaSucursal"));
    // The company's default applies just when both registry values are empty. A stored text
    // without "S" means false and overrides a true default.
    p.ingresaSucursal = ingresa.isEmpty() ? ingresaEmpresa : ingresa.contains(QLatin1Char('S'));

    const QStringList congela = {QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("SC"),
                                 QStringLiteral("NC")};
    p.congelaPrecios = unoDe(leo(deLaEmpresa(QStringLiteral("CongelaPrecios")), empresa), congela,
                             QStringLiteral("SC"));
    p.congelaCotizacion = unoDe(leo(deLaEmpresa(QStringLiteral("CongelaCotizacion")), empresa),
                                congela, QStringLiteral("SC"));
    p.valorizacion = unoDe(leo(deLaEmpresa(QStringLiteral("Valorizacion")), empresa),
                           valorizaciones, QStringLiteral("0"));
    p.cantidad =
        unoDe(leo(deLaEmpresa(QStringLiteral("Cantidad")), empresa),
              {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
              QStringLiteral("0"));
    p.puestoVenta = leo(kVarios, QStringLiteral("PuestoDeVenta"));
    return p;
}

// Writes all the settings before judging the outcome, so a false result does not mean that nothing
// was stored. Choices are written as given; LeoPuesto is what replaces unlisted ones on the next
// read.
bool GraboPuesto(const QString &empresa, const Puesto &p, bool puestoVenta)
{
    const auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    const QString directorio = p.directorio.trimmed();
    Registry::GraboRegistro(kVarios, QStringLiteral("Directorio"), directorio);
    Registry::GraboRegistro(kVarios, QStringLiteral("ExcelVersion"), QString::number(p.excel));
    Registry::GraboRegistro(kVarios, QStringLiteral("WordVersion"), QString::number(p.word));
    Registry::GraboRegistro(kVarios, QStringLiteral("Tiempo"),
                            p.tiempo ? QStringLiteral("1") : QStringLiteral("0"));
    Registry::GraboRegistro(kVarios, QStringLiteral("Ultimas Empresas"),
                            QString::number(p.ultimasEmpresas));
    Registry::GraboRegistro(kVarios, QStringLiteral("Editor"), p.editor);
    Registry::GraboRegistro(kVarios, QStringLiteral("Access"), p.access);
    Registry::GraboRegistro(kVarios, QStringLiteral("MultiplesInstancias"),
                            sn(p.multiplesInstancias));
    Registry::GraboRegistro(kVarios, QStringLiteral("Maximizado"), sn(p.maximizado));

    // The branch and its flag go to the company's own values, and the workstation-wide ones are
    // left alone. The flag is written as "S" or "N", so later reads no longer fall back for it,
    // while an empty branch still does.
    const std::pair<const char *, QString> porEmpresa[] = {
        {"SincronizarFechaServidor", sn(p.sincronizarFecha)},
        {"Sucursal", p.sucursal},
        {"IngresaSucursal", sn(p.ingresaSucursal)},
        {"CongelaPrecios", p.congelaPrecios},
        {"CongelaCotizacion", p.congelaCotizacion},
        {"Valorizacion", p.valorizacion},
        {"Cantidad", p.cantidad}};
    for (const auto &[seccion, valor] : porEmpresa)
        Registry::GraboRegistro(deLaEmpresa(QLatin1String(seccion)), empresa, valor);
    // When the caller does not ask for it, the stored value stays as it was rather than being
    // emptied.
    if (puestoVenta)
        Registry::GraboRegistro(kVarios, QStringLiteral("PuestoDeVenta"), p.puestoVenta);
    // The folder serves as the sample for the read-back. Both sides are trimmed, so surrounding
    // spaces cannot cause a false mismatch, and AlmacenGrabado is consulted only once the folder
    // matches.
    return Registry::LeoRegistro(kVarios, QStringLiteral("Directorio")).trimmed() == directorio &&
           Registry::AlmacenGrabado();
}

QString MensajeRegistroNoGrabado()
{
    return QStringLiteral("Los datos en la registry no fueron grabados correctamente, puede ser "
                          "un problema de permisos de Windows, consulte con el administrador de "
                          "la red.");
}

// Keeps the table rows whose kind, in characters 16 and 17, is in the list. The branch of each row
// is left empty for CargoGrilla to fill.
QList<SucursalSugerida> ArmoGrilla(const QString &pais)
{
    static const QStringList tipos = {
        QStringLiteral("FC"), QStringLiteral("TQ"), QStringLiteral("ND"),
        QStringLiteral("NC"), QStringLiteral("RC"), QStringLiteral("RE"),
        QStringLiteral("RP"), QStringLiteral("DR"), QStringLiteral("FO")};
    QList<SucursalSugerida> filas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI121"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString f = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100, QLatin1Char(' '));
        if (tipos.contains(f.mid(15, 2)))
            filas.append(
                {rst.Texto(QStringLiteral("CLAVE")).mid(5, 2).trimmed(), f.left(15).trimmed(), {}});
    }
    // Returns before the Paraguay certificates are added, so without voucher codes the grid has
    // just the blank row. Its empty code makes CargoGrilla and GraboGrilla skip it.
    if (filas.isEmpty())
        return {SucursalSugerida{}};
    if (pais == QLatin1String("P")) {
        filas.append(
            {QStringLiteral("CG"), QStringLiteral("Certificado Retención de Ganancias"), {}});
        filas.append({QStringLiteral("CI"), QStringLiteral("Certificado Retención de IVA"), {}});
    }
    return filas;
}

QStringList Sucursales()
{
    QStringList sucursales;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), QStringLiteral("SI261"));
    // The branch is characters 6 to 9 of the key, after the "SI261" prefix.
    for (; !rst.Eof(); rst.MoveNext())
        sucursales << rst.Texto(QStringLiteral("CLAVE")).mid(5, 4).trimmed();
    return sucursales;
}

// Fills the rows in place. The key must be built exactly as in GraboGrilla, which is why both go
// through claveSugerida.
void CargoGrilla(const QString &empresa, QList<SucursalSugerida> &filas)
{
    for (SucursalSugerida &f : filas)
        if (!f.codigo.trimmed().isEmpty())
            f.sucursal =
                Registry::LeoRegistro(claveSugerida(empresa, f.codigo), QStringLiteral("Sucursal"));
}

void GraboGrilla(const QString &empresa, const QList<SucursalSugerida> &filas)
{
    for (const SucursalSugerida &f : filas) {
        if (f.codigo.trimmed().isEmpty())
            continue;
        // Deleting the key, instead of storing a blank, leaves no entry behind for a code without
        // a suggestion. Codes that are not in the list are not touched.
        if (f.sucursal.trimmed().isEmpty())
            Registry::BorroClaveRegistro(claveSugerida(empresa, f.codigo));
        else
            Registry::GraboRegistro(claveSugerida(empresa, f.codigo), QStringLiteral("Sucursal"),
                                    f.sucursal.trimmed());
    }
}

} // namespace EdicionDatosGenerales
