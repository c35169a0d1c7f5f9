#include "RutinasDorselPercepciones.h"

#include "ApoyoRutinas.h"
#include "Conexiones.h"
#include "ControlDeLista.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"

#include <algorithm>
#include <optional>

namespace RutinasDorsel {

namespace {

using RutinasGenerales::ConviertoNumero;
using RutinasGenerales::ConviertoNumeroPunto;
using RutinasGenerales::RedondeoDecimales;
using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;
using RutinasGenerales::TextoNumero;

const QString kTitulo = QStringLiteral("Percepciones");

bool seleccionada(const ArregloLineas &provincias, int fila)
{
    const QString marca = provincias(fila, kProvMarca).trimmed();
    return marca == QLatin1String("1") || marca == QLatin1String("-1");
}

QString tablaJurisdicciones(const QString &lado)
{
    return ApoyoRutinas::EsProveedor(lado) ? QStringLiteral("PROVPERCEP")
                                           : QStringLiteral("CLTESPERCEP");
}

QString tablaComprobantes(const QString &lado)
{
    return ApoyoRutinas::EsProveedor(lado) ? QStringLiteral("CTAPROPERCEP")
                                           : QStringLiteral("CTACLIPERCEP");
}

// The province row of a jurisdiction, joined through the engine's concatenation.
QString conProvincia(const QString &alias)
{
    return QStringLiteral(" JOIN TABLAS T ON T.CLAVE=") +
           RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI031'"),
                                          alias + QStringLiteral(".JURISDICCION"));
}

// A province row's positions.
QString minimoProvincia(const QString &funcion)
{
    return TextoNumero(ConviertoNumeroPunto(funcion.mid(40, 8).trimmed()));
}

// The installation's own rate for the jurisdiction, situation, customer class and article code;
// nothing when the installation keeps none.
std::optional<double> alicuotaInstalacion(const QString &lado, const QString &jurisdiccion,
                                          const QString &situacion, const QString &impuestoCliente,
                                          const QString &impuestosArticulo)
{
    if (DatosGenerales.NMOD != QLatin1String("XEDU") &&
        DatosGenerales.NMOD != QLatin1String("DAPH"))
        return std::nullopt;
    const QString funcion = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI901") + lado + jurisdiccion +
        (situacion == QLatin1String("2") ? QStringLiteral("M") : QStringLiteral("L")) +
        impuestoCliente + impuestosArticulo);
    if (funcion.trimmed().isEmpty())
        return std::nullopt;
    return ConviertoNumeroPunto(funcion.left(7).trimmed());
}

QString impuestosArticulo(const QString &articulo)
{
    Recordset rst;
    if (!ApoyoRutinas::Abro(rst, QStringLiteral("SELECT IMPUESTOS FROM ARTICULO WHERE NUMERO=?"),
                            {RutinasBaseDatos::ValorTexto(articulo)}))
        return {};
    return rst.Texto(QStringLiteral("IMPUESTOS")).trimmed();
}

// The voucher's stored lines with their province rows, in jurisdiction order.
void abroPercepcionesComprobante(Recordset &rst, const QString &lado, const QString &tercero,
                                 const QString &nroInterno, const QString &codigo)
{
    ApoyoRutinas::Abro(
        rst,
        QStringLiteral("SELECT C.JURISDICCION,C.SITUACION,C.ALICUOTA,C.IMPORTEML,C.IMPORTEME,"
                       "C.COEFICIENTE,T.FUNCION FROM ") +
            tablaComprobantes(lado) + QStringLiteral(" C") + conProvincia(QStringLiteral("C")) +
            QStringLiteral(" WHERE C.") + ApoyoRutinas::ColumnaTercero(lado) +
            QStringLiteral("=? AND C.NROINTERNO=? AND C.CODIGO=? ORDER BY C.JURISDICCION"),
        {RutinasBaseDatos::ValorTexto(tercero), RutinasBaseDatos::ValorTexto(nroInterno),
         RutinasBaseDatos::ValorTexto(codigo)});
}

QString coeficiente(const QVariant &valor)
{
    return valor.toDouble() == 0 ? QStringLiteral("100") : ApoyoRutinas::Texto(valor);
}

void dimensionoPara(const QString &lado, const QString &tercero, ArregloLineas &tabla)
{
    tabla.Redimensiono(CuentoJurisdiccionesPercepcion(lado, tercero) + 1, kColumnasPercepciones);
}

// Loads the stored lines, each amount multiplied by the factor of its currency.
void cargoLineas(Recordset &rst, ArregloLineas &tabla, double factorML, double factorME,
                 double *totalML, double *totalME)
{
    for (int k = 0; !rst.Eof(); rst.MoveNext(), ++k) {
        // A voucher may keep more lines than the party has jurisdictions now.
        tabla.AmplioFilas(k + 1);
        tabla(k, kPercJurisdiccion) = rst.Texto(QStringLiteral("JURISDICCION")).trimmed();
        tabla(k, kPercNombre) = rst.Texto(QStringLiteral("FUNCION")).left(20).trimmed();
        tabla(k, kPercSituacion) = rst.Texto(QStringLiteral("SITUACION")).trimmed();
        tabla(k, kPercMinimo) = minimoProvincia(rst.Texto(QStringLiteral("FUNCION")));
        tabla(k, kPercAlicuota) = ApoyoRutinas::Texto(rst.Fields(QStringLiteral("ALICUOTA")));
        tabla(k, kPercCoeficiente) = coeficiente(rst.Fields(QStringLiteral("COEFICIENTE")));
        if (totalML == nullptr) {
            tabla(k, kPercImporte) = ApoyoRutinas::Texto(rst.Fields(QStringLiteral("IMPORTEML")));
            tabla(k, kPercImporteME) = ApoyoRutinas::Texto(rst.Fields(QStringLiteral("IMPORTEME")));
            continue;
        }
        const double ml =
            RedondeoImportes(rst.Fields(QStringLiteral("IMPORTEML")).toDouble() * factorML);
        const double me =
            RedondeoDosDecimales(rst.Fields(QStringLiteral("IMPORTEME")).toDouble() * factorME);
        tabla(k, kPercImporte) = TextoNumero(ml);
        tabla(k, kPercImporteME) = TextoNumero(me);
        *totalML = RedondeoImportes(*totalML + ml);
        *totalME = RedondeoDosDecimales(*totalME + me);
    }
}

struct Esquemas
{
    const char *provincia;
    const char *afip;
    const char *convenio;
    const char *iso;
};

constexpr Esquemas kEsquemas[] = {
    {"BA", "01", "902", "B"}, {"CA", "02", "903", "K"}, {"CB", "03", "904", "X"},
    {"CO", "04", "905", "W"}, {"CH", "16", "906", "H"}, {"CU", "17", "907", "U"},
    {"ER", "05", "908", "E"}, {"FO", "18", "909", "P"}, {"JU", "06", "910", "Y"},
    {"LP", "21", "911", "L"}, {"LR", "08", "912", "F"}, {"ME", "07", "913", "M"},
    {"MI", "19", "914", "N"}, {"NE", "20", "915", "Q"}, {"RN", "22", "916", "R"},
    {"ST", "09", "917", "A"}, {"SJ", "10", "918", "J"}, {"SL", "11", "919", "D"},
    {"SC", "23", "920", "Z"}, {"SF", "12", "921", "S"}, {"SG", "13", "922", "G"},
    {"TF", "24", "923", "V"}, {"TU", "14", "924", "T"}};

const Esquemas *buscoEsquema(const QString &codigo)
{
    for (const Esquemas &e : kEsquemas)
        if (codigo == QLatin1String(e.provincia) || codigo == QLatin1String(e.afip))
            return &e;
    return nullptr;
}

const char *const kJurisdiccionesArgentinas[] = {"BA;BUENOS AIRES",
                                                 "CA;CATAMARCA",
                                                 "CB;CORDOBA",
                                                 "CF;CAPITAL FEDERAL",
                                                 "CH;CHACO",
                                                 "CO;CORRIENTES",
                                                 "CU;CHUBUT",
                                                 "ER;ENTRE RIOS",
                                                 "FO;FORMOSA",
                                                 "JU;JUJUY",
                                                 "LP;LA PAMPA",
                                                 "LR;LA RIOJA",
                                                 "ME;MENDOZA",
                                                 "MI;MISIONES",
                                                 "NE;NEUQUEN",
                                                 "RN;RIO NEGRO",
                                                 "SC;SANTA CRUZ",
                                                 "SF;SANTA FE",
                                                 "SG;SANTIAGO DEL ESTERO",
                                                 "SJ;SAN JUAN",
                                                 "SL;SAN LUIS",
                                                 "ST;SALTA",
                                                 "TF;TIERRA DEL FUEGO",
                                                 "TU;TUCUMAN"};

QString valorDe(const QString &item)
{
    return item.section(QLatin1Char(';'), 0, 0).trimmed();
}

} // namespace

void CargoMatrizProvincias(ArregloLineas &provincias)
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI031"));
    std::vector<std::pair<QString, QString>> filas;
    for (; !rst.Eof(); rst.MoveNext())
        filas.emplace_back(rst.Texto(QStringLiteral("CLAVE")),
                           rst.Texto(QStringLiteral("FUNCION")));
    provincias.Redimensiono(std::max<int>(int(filas.size()), 1), kColumnasProvincias);
    for (int k = 0; k < int(filas.size()); ++k) {
        provincias(k, kProvNombre) = filas[std::size_t(k)].second.left(20).trimmed();
        provincias(k, kProvCodigo) = filas[std::size_t(k)].first.mid(5, 2);
    }
}

void CargoComboCalculoPercepcion(ControlDeLista &combo)
{
    combo.Clear();
    for (const char *item : {"N;No Calcular", "0;No Inscripto", "1;Local", "2;Multilateral"})
        combo.AddItem(QLatin1String(item));
    combo.setListIndex(0);
}

QList<QPair<QString, QString>> SituacionesIIBB()
{
    return {{QStringLiteral("0"), QStringLiteral("No Inscripto")},
            {QStringLiteral("1"), QStringLiteral("Local")},
            {QStringLiteral("2"), QStringLiteral("Multilateral")},
            {QStringLiteral("3"), QStringLiteral("Exento")},
            {QStringLiteral("4"), QStringLiteral("Excluido")},
            {QStringLiteral("5"), QStringLiteral("No Inscripto, obligado a inscribirse")},
            {QStringLiteral("6"), QStringLiteral("No Inscripto, No obligado a inscribirse")}};
}

void CargoComboJurisdicciones(ControlDeLista &combo, bool noRetener, bool todas,
                              bool sinJurisdiccion)
{
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 0, true, 2);
    if (noRetener)
        combo.AddItem(QStringLiteral(";NO RETENER"));
    if (todas && !sinJurisdiccion)
        combo.AddItem(QStringLiteral("  ;Todas las Provincias"));
    else if (sinJurisdiccion && !todas)
        combo.AddItem(QStringLiteral("  ;Sin Jurisdicción"));
    if (DatosGenerales.PAIS.trimmed().isEmpty())
        for (const char *item : kJurisdiccionesArgentinas)
            combo.AddItem(QLatin1String(item));
    else if (DatosGenerales.PAIS == QLatin1String("R"))
        combo.AddItem(QStringLiteral("PE;PERU"));
    else if (DatosGenerales.PAIS == QLatin1String("B"))
        combo.AddItem(QStringLiteral("BO;BOLIVIA"));
    if (combo.ListCount() > 0)
        combo.setListIndex(0);
}

void CargoComboRegimenesIIBB(const QString &jurisdiccion, ControlDeLista &combo)
{
    const QString anterior = combo.ListIndex() >= 0 && combo.ListIndex() < combo.ListCount()
                                 ? valorDe(combo.List(combo.ListIndex()))
                                 : QString();
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 0, true, 2);
    const QString j = jurisdiccion.trimmed();
    if (!j.isEmpty()) {
        Recordset rst;
        // The jurisdiction is a value: its "%", "_" and quotes match only themselves.
        RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                       QStringLiteral("SI531") + j);
        for (; !rst.Eof(); rst.MoveNext()) {
            const QString clave = rst.Texto(QStringLiteral("CLAVE"));
            if (clave.size() == 8)
                combo.AddItem(clave.mid(7, 1) + QLatin1Char(';') +
                              rst.Texto(QStringLiteral("FUNCION")).left(15));
        }
        for (int i = 0; i < combo.ListCount(); ++i)
            if (!anterior.isEmpty() && valorDe(combo.List(i)) == anterior)
                combo.setListIndex(i);
    }
    if (combo.ListCount() > 0 && (combo.ListIndex() < 0 || combo.ListIndex() >= combo.ListCount()))
        combo.setListIndex(0);
}

ResumenProvincias ResumoProvincias(const ArregloLineas &provincias)
{
    ResumenProvincias r;
    for (int f = 0; f < provincias.Filas(); ++f)
        if (seleccionada(provincias, f)) {
            ++r.cantidad;
            r.coeficientes += ApoyoRutinas::Numero(provincias, f, kProvCoeficiente);
        }
    r.coeficientes = RedondeoDecimales(r.coeficientes, 4);
    return r;
}

bool ControloSituacionProvincias(const ArregloLineas &provincias)
{
    for (int f = 0; f < provincias.Filas(); ++f)
        if (seleccionada(provincias, f) && provincias(f, kProvSituacion).trimmed().isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("No se ingreso la Situación para la Provincia ") +
                                 provincias(f, kProvNombre),
                             Dialogos::Icono::Informacion, kTitulo);
            return false;
        }
    return true;
}

bool ControloCoeficientesPercepcion(const ArregloLineas &provincias)
{
    if (ResumoProvincias(provincias).coeficientes <= 100)
        return true;
    Dialogos::MsgBox(QStringLiteral("La Suma de los Coeficientes de las Jurisdicciones a Percibir "
                                    "NO Puede ser Mayor a 100."),
                     Dialogos::Icono::Informacion, kTitulo);
    return false;
}

FilasHijas FilasJurisdicciones(const QString &lado)
{
    using T = FilasHijas::Tipo;
    return FilasHijas(tablaJurisdicciones(lado), {{ApoyoRutinas::ColumnaTercero(lado)}},
                      {{QStringLiteral("JURISDICCION")}},
                      {{QStringLiteral("ALICUOTALOCAL"), T::Doble},
                       {QStringLiteral("ALICUOTAMULTI"), T::Doble},
                       {QStringLiteral("COEFICIENTE"), T::Doble},
                       {QStringLiteral("SITUACION")}});
}

bool GraboJurisdiccionesPercepcion(const QString &tercero, const ArregloLineas &provincias,
                                   const QString &formaCalculo, FilasHijas &leidas)
{
    QList<FilasHijas::Fila> filas;
    if (formaCalculo != QLatin1String("N"))
        for (int f = 0; f < provincias.Filas(); ++f) {
            if (!seleccionada(provincias, f))
                continue;
            const double alicuota = ApoyoRutinas::Numero(provincias, f, kProvAlicuota);
            filas.append({provincias(f, kProvCodigo), alicuota, alicuota,
                          ApoyoRutinas::Numero(provincias, f, kProvCoeficiente),
                          provincias(f, kProvSituacion)});
        }
    return leidas.Grabo(Gestion(), {tercero}, filas,
                        QStringLiteral("Grabando Jurisdicciones Percepción"));
}

void LeoJurisdiccionesPercepcion(const QString &tercero, ArregloLineas &provincias,
                                 FilasHijas &leidas)
{
    for (int f = 0; f < provincias.Filas(); ++f)
        for (int c :
             {int(kProvMarca), int(kProvAlicuota), int(kProvCoeficiente), int(kProvSituacion)})
            provincias(f, c).clear();
    leidas.Leo(Gestion(), {tercero.trimmed()});
    for (const FilasHijas::Fila &fila : leidas.Leidas()) {
        const QString jurisdiccion = fila.value(0).toString();
        for (int f = 0; f < provincias.Filas(); ++f) {
            if (provincias(f, kProvCodigo) != jurisdiccion)
                continue;
            provincias(f, kProvMarca) = QStringLiteral("1");
            const QString alicuota = ApoyoRutinas::Texto(fila.value(1));
            if (!alicuota.isEmpty() && alicuota != QLatin1String("0"))
                provincias(f, kProvAlicuota) = alicuota;
            const QString coef = ApoyoRutinas::Texto(fila.value(3));
            if (!coef.isEmpty() && coef != QLatin1String("0"))
                provincias(f, kProvCoeficiente) = coef;
            provincias(f, kProvSituacion) = fila.value(4).toString();
            break;
        }
    }
}

qint16 CuentoJurisdiccionesPercepcion(const QString &lado, const QString &tercero)
{
    Recordset rst;
    if (!ApoyoRutinas::Abro(rst,
                            QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM ") +
                                tablaJurisdicciones(lado) + QStringLiteral(" WHERE ") +
                                ApoyoRutinas::ColumnaTercero(lado) + QStringLiteral("=?"),
                            {RutinasBaseDatos::ValorTexto(tercero.trimmed())}))
        return 5;
    const qint64 cantidad = rst.Fields(0).toLongLong();
    return cantidad - 1 > 4 ? qint16(std::min<qint64>(cantidad - 1, 32766)) : qint16(5);
}

void ArmoPercepcionesTercero(const QString &lado, const QString &tercero,
                             const QString &formaCalculo, ArregloLineas &tabla)
{
    tabla.Redimensiono(6, kColumnasPercepciones);
    if (formaCalculo == QLatin1String("N"))
        return;
    dimensionoPara(lado, tercero, tabla);
    Recordset rst;
    ApoyoRutinas::Abro(
        rst,
        QStringLiteral("SELECT P.JURISDICCION,P.SITUACION,P.ALICUOTALOCAL,P.ALICUOTAMULTI,"
                       "P.COEFICIENTE,T.FUNCION FROM ") +
            tablaJurisdicciones(lado) + QStringLiteral(" P") + conProvincia(QStringLiteral("P")) +
            QStringLiteral(" WHERE P.") + ApoyoRutinas::ColumnaTercero(lado) +
            QStringLiteral("=? ORDER BY P.JURISDICCION"),
        {RutinasBaseDatos::ValorTexto(tercero.trimmed())});
    // Sales rates for customers, purchase rates for suppliers.
    const int local = ApoyoRutinas::EsProveedor(lado) ? 48 : 30;
    const int multilateral = ApoyoRutinas::EsProveedor(lado) ? 53 : 35;
    for (int k = 0; !rst.Eof(); rst.MoveNext(), ++k) {
        tabla.AmplioFilas(k + 1);
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        const QString situacion = rst.Texto(QStringLiteral("SITUACION")).trimmed();
        tabla(k, kPercJurisdiccion) = rst.Texto(QStringLiteral("JURISDICCION")).trimmed();
        tabla(k, kPercNombre) = funcion.left(20).trimmed();
        tabla(k, kPercSituacion) = situacion;
        tabla(k, kPercMinimo) = minimoProvincia(funcion);
        tabla(k, kPercCoeficiente) = coeficiente(rst.Fields(QStringLiteral("COEFICIENTE")));
        const auto propia = [&](const char *columna, int posicion) {
            const double a = rst.Fields(QLatin1String(columna)).toDouble();
            return a != 0 ? TextoNumero(a)
                          : TextoNumero(ConviertoNumeroPunto(funcion.mid(posicion, 5).trimmed()));
        };
        if (situacion == QLatin1String("2"))
            tabla(k, kPercAlicuota) = propia("ALICUOTAMULTI", multilateral);
        else if (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"),
                             QStringLiteral("6")}
                     .contains(situacion))
            tabla(k, kPercAlicuota) = propia("ALICUOTALOCAL", local);
        else if (situacion == QLatin1String("3") || situacion == QLatin1String("4"))
            tabla(k, kPercAlicuota) = QStringLiteral("0");
    }
}

double CalculoPercepcion(const QString &lado, int fila, double base, const ArregloLineas &tabla,
                         qint16 decimales, const QString &impuestoCliente,
                         const QString &impuestosArticulo)
{
    if (fila < 0 || fila >= tabla.Filas() || tabla(fila, kPercJurisdiccion).trimmed().isEmpty())
        return 0;
    double alicuota = ApoyoRutinas::Numero(tabla, fila, kPercAlicuota);
    if (const auto propia =
            alicuotaInstalacion(lado, tabla(fila, kPercJurisdiccion), tabla(fila, kPercSituacion),
                                impuestoCliente, impuestosArticulo))
        alicuota = *propia;
    return RedondeoDecimales(base * alicuota / 100 *
                                 ApoyoRutinas::Numero(tabla, fila, kPercCoeficiente) / 100,
                             decimales);
}

double SumoPercepciones(double base, const ArregloLineas &tabla, qint16 decimales)
{
    double suma = 0;
    for (int f = 0; f < tabla.Filas(); ++f)
        if (RedondeoImportes(ApoyoRutinas::Numero(tabla, f, kPercMinimo)) <
            RedondeoImportes(base * ApoyoRutinas::Numero(tabla, f, kPercCoeficiente) / 100))
            suma =
                RedondeoDecimales(suma + ApoyoRutinas::Numero(tabla, f, kPercImporte), decimales);
    return suma;
}

void RecalculoPercepciones(const QString &lado, double base, ArregloLineas &tabla, qint16 decimales,
                           std::vector<double> &totalesItems,
                           std::vector<double> &percepcionesItems,
                           const std::vector<double> &gravadosItems,
                           const std::vector<double> &noGravadosItems, const ArregloLineas &items,
                           const QString &impuestoCliente)
{
    bool quitada = false;
    for (int f = 0; f < tabla.Filas(); ++f) {
        if (tabla(f, kPercJurisdiccion).trimmed().isEmpty())
            continue;
        if (RedondeoImportes(ApoyoRutinas::Numero(tabla, f, kPercMinimo)) >=
            RedondeoImportes(base * ApoyoRutinas::Numero(tabla, f, kPercCoeficiente) / 100)) {
            tabla(f, kPercAlicuota) = QStringLiteral("0");
            tabla(f, kPercImporte) = QStringLiteral("0");
            quitada = true;
        }
    }
    if (!quitada)
        return;
    const std::size_t n =
        std::min({totalesItems.size(), percepcionesItems.size(), gravadosItems.size(),
                  noGravadosItems.size(), std::size_t(std::max(items.Filas(), 0))});
    const bool propias = !ApoyoRutinas::EsProveedor(lado);
    for (std::size_t i = 0; i < n; ++i) {
        if (items.Columnas() < 2 || items(int(i), 1).trimmed().isEmpty() ||
            percepcionesItems[i] == 0)
            continue;
        totalesItems[i] = RedondeoDecimales(totalesItems[i] - percepcionesItems[i], decimales);
        percepcionesItems[i] = 0;
        const bool instalacion = propias && (DatosGenerales.NMOD == QLatin1String("XEDU") ||
                                             DatosGenerales.NMOD == QLatin1String("DAPH"));
        const QString impuestos =
            instalacion ? impuestosArticulo(items(int(i), 1).trimmed()) : QString();
        for (int f = 0; f < tabla.Filas(); ++f) {
            if (tabla(f, kPercJurisdiccion).trimmed().isEmpty() ||
                ApoyoRutinas::Numero(tabla, f, kPercImporte) == 0)
                continue;
            double alicuota = ApoyoRutinas::Numero(tabla, f, kPercAlicuota);
            if (instalacion)
                if (const auto propia =
                        alicuotaInstalacion(lado, tabla(f, kPercJurisdiccion),
                                            tabla(f, kPercSituacion), impuestoCliente, impuestos))
                    alicuota = *propia;
            percepcionesItems[i] = RedondeoDecimales(
                percepcionesItems[i] + (gravadosItems[i] + noGravadosItems[i]) * alicuota / 100 *
                                           ApoyoRutinas::Numero(tabla, f, kPercCoeficiente) / 100,
                decimales);
        }
        totalesItems[i] = RedondeoDecimales(totalesItems[i] + percepcionesItems[i], decimales);
    }
}

void LimpioImportesPercepciones(ArregloLineas &tabla)
{
    for (int f = 0; f < tabla.Filas(); ++f) {
        tabla(f, kPercImporte).clear();
        tabla(f, kPercImporteME).clear();
    }
}

void AcumuloPercepcion(ArregloLineas &tabla, const QString &jurisdiccion, const QString &situacion,
                       double alicuota, double importeML, double importeME, bool &agregada)
{
    agregada = false;
    for (int f = 0; f < tabla.Filas(); ++f)
        if (tabla(f, kPercJurisdiccion) == jurisdiccion) {
            tabla(f, kPercSituacion) = situacion;
            tabla(f, kPercAlicuota) = TextoNumero(alicuota);
            tabla(f, kPercImporte) = TextoNumero(
                RedondeoImportes(ApoyoRutinas::Numero(tabla, f, kPercImporte) + importeML));
            tabla(f, kPercImporteME) = TextoNumero(
                RedondeoDosDecimales(ApoyoRutinas::Numero(tabla, f, kPercImporteME) + importeME));
            return;
        }
    for (int f = 0; f < tabla.Filas(); ++f)
        if (tabla(f, kPercJurisdiccion).isEmpty()) {
            tabla(f, kPercJurisdiccion) = jurisdiccion;
            tabla(f, kPercSituacion) = situacion;
            tabla(f, kPercAlicuota) = TextoNumero(alicuota);
            tabla(f, kPercImporte) = TextoNumero(importeML);
            tabla(f, kPercImporteME) = TextoNumero(importeME);
            agregada = true;
            return;
        }
}

bool GraboPercepcionesComprobante(const QString &lado, const QString &tercero,
                                  const QString &nroInterno, const QString &codigo,
                                  const ArregloLineas &tabla)
{
    const QString t = tablaComprobantes(lado);
    const QString columna = ApoyoRutinas::ColumnaTercero(lado);
    const QVariantList clave = {RutinasBaseDatos::ValorTexto(tercero),
                                RutinasBaseDatos::ValorTexto(nroInterno),
                                RutinasBaseDatos::ValorTexto(codigo)};
    if (!RutinasBaseDatos::EjecutoSentencia(
            Gestion().DeleteFrom + QLatin1Char(' ') + t + QStringLiteral(" WHERE ") + columna +
                QStringLiteral("=? AND NROINTERNO=? AND CODIGO=?"),
            clave, Gestion(), QStringLiteral("Eliminando Percepciones")))
        return false;
    const QString insercion = QStringLiteral("INSERT INTO ") + t + QLatin1Char('(') + columna +
                              QStringLiteral(",NROINTERNO,CODIGO,JURISDICCION,SITUACION,ALICUOTA,"
                                             "IMPORTEML,IMPORTEME,COEFICIENTE) VALUES "
                                             "(?,?,?,?,?,?,?,?,?)");
    for (int f = 0; f < tabla.Filas(); ++f) {
        const QString jurisdiccion = tabla(f, kPercJurisdiccion).trimmed();
        const QString situacion = tabla(f, kPercSituacion).trimmed();
        const double ml = ApoyoRutinas::Numero(tabla, f, kPercImporte);
        const double me = ApoyoRutinas::Numero(tabla, f, kPercImporteME);
        // An exempt or excluded jurisdiction is kept even without an amount.
        if (jurisdiccion.isEmpty() || (ml == 0 && me == 0 && situacion != QLatin1String("3") &&
                                       situacion != QLatin1String("4")))
            continue;
        const double coef = ApoyoRutinas::Numero(tabla, f, kPercCoeficiente);
        QVariantList valores = clave;
        valores << jurisdiccion << RutinasBaseDatos::ValorTexto(situacion)
                << ApoyoRutinas::Numero(tabla, f, kPercAlicuota) << ml << me
                << (coef == 0 ? 100.0 : coef);
        if (!RutinasBaseDatos::EjecutoSentencia(insercion, valores, Gestion(),
                                                QStringLiteral("Grabando Percepciones")))
            return false;
    }
    return true;
}

void LeoPercepcionesComprobante(const QString &lado, const QString &tercero,
                                const QString &nroInterno, const QString &codigo,
                                ArregloLineas &tabla, const QString &junto)
{
    const bool mezclo = junto == QLatin1String("S");
    if (!mezclo)
        dimensionoPara(lado, tercero, tabla);
    Recordset rst;
    abroPercepcionesComprobante(rst, lado, tercero, nroInterno, codigo);
    if (!mezclo) {
        cargoLineas(rst, tabla, 1, 1, nullptr, nullptr);
        return;
    }
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString jurisdiccion = rst.Texto(QStringLiteral("JURISDICCION")).trimmed();
        for (int f = 0; f < tabla.Filas(); ++f) {
            if (tabla(f, kPercJurisdiccion) != jurisdiccion)
                continue;
            tabla(f, kPercSituacion) = rst.Texto(QStringLiteral("SITUACION")).trimmed();
            tabla(f, kPercAlicuota) = ApoyoRutinas::Texto(rst.Fields(QStringLiteral("ALICUOTA")));
            tabla(f, kPercImporte) = ApoyoRutinas::Texto(rst.Fields(QStringLiteral("IMPORTEML")));
            tabla(f, kPercImporteME) = ApoyoRutinas::Texto(rst.Fields(QStringLiteral("IMPORTEME")));
            tabla(f, kPercCoeficiente) = coeficiente(rst.Fields(QStringLiteral("COEFICIENTE")));
            break;
        }
    }
}

void CargoPercepcionesConFactor(const QString &lado, const QString &tercero,
                                const QString &nroInterno, const QString &codigo,
                                ArregloLineas &tabla, double factorML, double factorME,
                                double &totalML, double &totalME)
{
    totalML = 0;
    totalME = 0;
    dimensionoPara(lado, tercero, tabla);
    Recordset rst;
    abroPercepcionesComprobante(rst, lado, tercero, nroInterno, codigo);
    if (!rst.Eof()) {
        cargoLineas(rst, tabla, factorML, factorME, &totalML, &totalME);
        return;
    }
    Recordset tercerosRst;
    QString forma = QStringLiteral("N");
    if (ApoyoRutinas::Abro(tercerosRst,
                           QStringLiteral("SELECT CALCPIBPR FROM ") +
                               (ApoyoRutinas::EsProveedor(lado) ? QStringLiteral("PROVEEDO")
                                                                : QStringLiteral("CLIENTES")) +
                               QStringLiteral(" WHERE NUMERO=?"),
                           {RutinasBaseDatos::ValorTexto(tercero)}))
        forma = tercerosRst.Texto(QStringLiteral("CALCPIBPR")).trimmed();
    ArmoPercepcionesTercero(lado, tercero, forma, tabla);
}

QString TraduzcoCodigoProvincia(const QString &provincia, QString &anexo, QString &nombre,
                                const QString &esquema)
{
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI031") + provincia);
    QString codigoFila;
    if (!funcion.isEmpty()) {
        nombre = funcion.left(20).trimmed();
        anexo = funcion.mid(58, 11);
        codigoFila = funcion.mid(75, 2).trimmed();
    } else {
        anexo = QStringLiteral("00000000000");
        nombre = QStringLiteral("Capital Federal");
    }
    const QString codigo = codigoFila.isEmpty() ? provincia.trimmed() : codigoFila;
    const Esquemas *e = buscoEsquema(codigo);
    if (esquema == QLatin1String("A")) {
        if (!codigoFila.isEmpty())
            return codigoFila;
        const Esquemas *porProvincia = buscoEsquema(provincia.trimmed());
        return porProvincia != nullptr ? QLatin1String(porProvincia->afip) : QStringLiteral("00");
    }
    if (esquema == QLatin1String("S"))
        return e != nullptr ? QLatin1String(e->convenio) : QStringLiteral("901");
    if (esquema == QLatin1String("P"))
        return e != nullptr ? QLatin1String(e->iso) : QStringLiteral("C");
    return codigoFila;
}

void CargoPercepcionesImpresion(const QString &monedaComprobante, const QString &monedaImpresion,
                                const ArregloLineas &tabla, double cotizacion,
                                double factorValorizado, QList<double> &totales,
                                QStringList &etiquetas, const QString &ambasMonedas)
{
    constexpr int kPares[5][2] = {{47, 48}, {35, 36}, {37, 38}, {67, 68}, {69, 70}};
    while (totales.size() <= 70)
        totales.append(0);
    while (etiquetas.size() <= 36)
        etiquetas.append(QString());
    for (const auto &par : kPares)
        totales[par[0]] = totales[par[1]] = 0;
    totales[61] = totales[62] = 0;
    for (int l = 32; l <= 36; ++l)
        etiquetas[l].clear();
    if (factorValorizado == 0)
        return;

    // A rate of zero cannot convert: the converted slot prints 0 rather than a division's
    // infinity.
    const auto divido = [cotizacion](double v) { return cotizacion == 0 ? 0.0 : v / cotizacion; };
    const bool impresionLocal = monedaImpresion == QLatin1String("L");
    const bool comprobanteExtranjero = monedaComprobante == QLatin1String("E");
    const bool comprobanteLocal = monedaComprobante == QLatin1String("L");
    const auto convierto = [&](double v, double &primero, double &segundo) {
        if (ambasMonedas == QLatin1String("S"))
            return;
        if (!impresionLocal && !comprobanteExtranjero) {
            primero = divido(v);
            segundo = v;
        } else if (!impresionLocal) {
            primero = v;
            segundo = v * cotizacion;
        } else if (comprobanteLocal) {
            primero = v;
            segundo = divido(v);
        } else {
            primero = v * cotizacion;
            segundo = v;
        }
    };
    double s5 = 0;
    double s6 = 0;
    for (int f = 0; f < tabla.Filas(); ++f) {
        s5 += ApoyoRutinas::Numero(tabla, f, kPercImporte);
        s6 += ApoyoRutinas::Numero(tabla, f, kPercImporteME);
    }
    for (int linea = 0; linea < 5 && linea < tabla.Filas(); ++linea) {
        double primero = 0;
        double segundo = 0;
        const double c5 = ApoyoRutinas::Numero(tabla, linea, kPercImporte);
        const double c6 = ApoyoRutinas::Numero(tabla, linea, kPercImporteME);
        if (ambasMonedas == QLatin1String("S")) {
            primero = impresionLocal ? c5 : c6;
            segundo = impresionLocal ? c6 : c5;
        } else {
            convierto(c5, primero, segundo);
        }
        totales[kPares[linea][0]] = primero;
        totales[kPares[linea][1]] = segundo;
        if (primero != 0 || segundo != 0)
            etiquetas[32 + linea] = tabla(linea, kPercNombre).trimmed();
    }
    if (ambasMonedas == QLatin1String("S")) {
        totales[61] = impresionLocal ? s5 : s6;
        totales[62] = impresionLocal ? s6 : s5;
        return;
    }
    double primero = 0;
    double segundo = 0;
    convierto(s5, primero, segundo);
    totales[61] = primero;
    // The second total follows the first, as the print format expects.
    totales[62] = !impresionLocal ? primero * cotizacion : divido(primero);
}

void EntregoPercepcionesDialogo(const ArregloLineas &tabla, bool local, double base,
                                bool soloLectura)
{
    using namespace RutinasGenerales;
    const int lineas = std::min(tabla.Filas(), kPercLineasDialogo);
    for (int f = 0; f < lineas; ++f) {
        const auto i = std::size_t(f);
        ParametrosTexto[i] = tabla(f, kPercNombre);
        ParametrosTexto[kSlotPercSituacion + i] = tabla(f, kPercSituacion);
        ParametrosSimple[i] = float(ApoyoRutinas::Numero(tabla, f, kPercAlicuota));
        ParametrosSimple[kSlotPercCoeficiente + i] =
            float(ApoyoRutinas::Numero(tabla, f, kPercCoeficiente));
        ParametrosNumero[i] = ApoyoRutinas::Numero(tabla, f, local ? kPercImporte : kPercImporteME);
    }
    ParametrosEntero[0] = lineas - 1;
    ParametrosEntero[1] = soloLectura ? 1 : 0;
    ParametrosTexto[kSlotPercMoneda] = local ? QStringLiteral("L") : QStringLiteral("E");
    ParametrosNumero[kSlotPercBase] = base;
}

double TomoPercepcionesDialogo(ArregloLineas &tabla, bool local)
{
    using namespace RutinasGenerales;
    const auto redondeo = [local](double v) {
        return local ? RedondeoImportes(v) : RedondeoDosDecimales(v);
    };
    for (int f = 0; f < std::min(tabla.Filas(), kPercLineasDialogo); ++f) {
        if (tabla(f, kPercNombre).trimmed().isEmpty())
            continue;
        const auto i = std::size_t(f);
        // A single slot holds the typed rate only to about seven digits.
        tabla(f, kPercAlicuota) = TextoNumero(RedondeoDecimales(double(ParametrosSimple[i]), 4));
        tabla(f, local ? kPercImporte : kPercImporteME) =
            TextoNumero(redondeo(ParametrosNumero[i]));
    }
    return redondeo(ParametrosNumero[kSlotPercBase]);
}

} // namespace RutinasDorsel
