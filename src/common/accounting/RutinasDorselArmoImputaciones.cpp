#include "RutinasDorselArmoImputaciones.h"

#include "ApoyoRutinas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelCuentas.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <cmath>
#include <optional>
#include <vector>

namespace RutinasDorsel {

namespace {

using namespace Imputacion;
using RutinasGenerales::RedondeoDosDecimales;

// A model row names its amount by the place of one character in this string (slots 1 to 50);
// any other character names slot 0, which is never filled.
const QString kIndices = QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmno");
constexpr int kLargoCuenta = 12;

int casillaDe(QChar indice)
{
    return int(kIndices.indexOf(indice)) + 1;
}

QString cambioLado(const QString &lado)
{
    return lado == QLatin1String("D") ? QStringLiteral("H") : QStringLiteral("D");
}

QString instalacion()
{
    return DatosGenerales.NMOD.trimmed();
}

// The lines of an entry being built, found by their key (account, cost centre and area of 12
// characters each, and the side); the table's rows from the first one given.
class Asiento
{
public:
    Asiento(TablaImputaciones &tabla, int primera)
        : m_tabla(tabla), m_primera(primera), m_siguiente(primera), m_claves(std::size_t(primera))
    {
        m_tabla = {};
    }

    int primera() const { return m_primera; }
    int siguiente() const { return m_siguiente; }

    static QString clave(const CuentaImputacion &c, const QString &lado)
    {
        return c.cuenta.leftJustified(kLargoCuenta, QLatin1Char(' '), true) +
               c.centro.leftJustified(kLargoCuenta, QLatin1Char(' '), true) +
               c.area.leftJustified(kLargoCuenta, QLatin1Char(' '), true) + lado.left(1);
    }

    int busco(const QString &clave) const
    {
        for (int i = m_primera; i < m_siguiente; ++i)
            if (m_claves[std::size_t(i)] == clave)
                return i;
        return -1;
    }

    // Adds the amounts into the line of that key, or into a new line when none has it (or when
    // `juntar` is off); the row, or -1 when the table is full (said once).
    int agrego(const QString &clave, double ml, double me, bool juntar)
    {
        int fila = juntar ? busco(clave) : -1;
        if (fila < 0) {
            if (m_siguiente >= kFilas) {
                if (!m_avisado)
                    Dialogos::MsgBox(QStringLiteral("El asiento tiene más de %1 renglones; los "
                                                    "siguientes no se agregan.")
                                         .arg(kFilas),
                                     Dialogos::Icono::Exclamacion, QStringLiteral("Asiento"));
                m_avisado = true;
                return -1;
            }
            fila = m_siguiente++;
            m_claves.resize(std::size_t(m_siguiente));
            m_claves[std::size_t(fila)] = clave;
            abroLinea(fila, clave);
        } else {
            ml += RutinasGenerales::ConviertoNumero(m_tabla[fila][ImporteML]);
            me += RutinasGenerales::ConviertoNumero(m_tabla[fila][ImporteME]);
        }
        escribo(fila, ml, me);
        return fila;
    }

    // Adds the amounts into a line already in the table.
    void sumo(int fila, double ml, double me)
    {
        escribo(fila, ml + RutinasGenerales::ConviertoNumero(m_tabla[fila][ImporteML]),
                me + RutinasGenerales::ConviertoNumero(m_tabla[fila][ImporteME]));
    }

private:
    void escribo(int fila, double ml, double me)
    {
        m_tabla[fila][ImporteML] = RutinasGenerales::FormateoPatron(ApoyoRutinas::RedondeoML(ml),
                                                                    DatosGenerales.FormatoImportes);
        m_tabla[fila][ImporteME] =
            RutinasGenerales::FormateoPatron(RedondeoDosDecimales(me), ApoyoRutinas::kPatronME);
    }

    void abroLinea(int fila, const QString &clave)
    {
        auto &l = m_tabla[fila];
        QString cuenta = clave.left(kLargoCuenta);
        const RutinasSarvel::CuentaContable c = RutinasSarvel::LeoCuentaContable(cuenta);
        l[Cuenta] = cuenta;
        l[NombreCuenta] = c.Nombre;
        if (!c.Ok)
            l[MarcaCuenta] = QStringLiteral("CI");
        QString nombre;
        if (c.ExigeCentro == QLatin1String("S")) {
            l[CCosto] = clave.mid(kLargoCuenta, kLargoCuenta);
            if (!RutinasSarvel::LeoCentroCostos(l[CCosto], nombre, false))
                l[MarcaCentro] = QStringLiteral("CI");
        }
        if (c.ExigeArea == QLatin1String("S")) {
            l[ANegocio] = clave.mid(2 * kLargoCuenta, kLargoCuenta);
            if (!RutinasSarvel::LeoAreaNegocio(l[ANegocio], nombre, false))
                l[MarcaCentro] = QStringLiteral("CI");
        }
        l[DH] = clave.mid(3 * kLargoCuenta, 1);
    }

    TablaImputaciones &m_tabla;
    const int m_primera;
    int m_siguiente;
    std::vector<QString> m_claves;
    bool m_avisado = false;
};

// The model rows of an entry model, in key order.
QStringList filasModelo(const QString &modelo)
{
    QStringList filas;
    Recordset rst;
    // The model's code stands for itself in the pattern, whatever marks it holds.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE LIKE ?") +
            QLatin1String(Dialecto::kEscapeLike) + QStringLiteral(" ORDER BY CLAVE"),
        {Dialecto::PrefijoLike(QStringLiteral("SI561") + modelo)}, 3, 3, Gestion());
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        filas << rst.Texto(QStringLiteral("FUNCION")).leftJustified(100);
    return filas;
}

CuentaImputacion cuentaDe(const Recordset &rst, const char *cuenta, const char *centro,
                          const char *area)
{
    return {rst.Texto(QLatin1String(cuenta)), rst.Texto(QLatin1String(centro)),
            rst.Texto(QLatin1String(area))};
}

CuentaImputacion recortada(CuentaImputacion c)
{
    c.cuenta = c.cuenta.trimmed();
    c.centro = c.centro.trimmed();
    c.area = c.area.trimmed();
    return c;
}

// ----- The customer's entry -----

// Slots 0 to 100: n local, n + 50 foreign.
using Casillas = std::array<double, 101>;
constexpr int kME = 50;

// What the model rows of one phase (the voucher, or one item) are applied against.
struct Fase
{
    Casillas casillas{};
    bool extranjera = false; // the voucher's or item's currency is not the local one
    double cotizacion = 0;
    CuentasPorMoneda propia, compra, venta, costo;
    const Recordset *item = nullptr; // the item, in the item phase
    QString cuentaCondicion;         // the sale condition's account (installation GOPV)
};

struct Cliente
{
    Asiento asiento;
    QString codigo;
    int signo = 1;
    int lineaVenta = -1;
    double mayorVenta = 0;
};

// The slot of every model row's two-character price list: the item's units at the list's
// price for the article, in the list's currency and converted to the other.
void importesLista(const Fase &f, const QString &lista, double &ml, double &me)
{
    ml = me = 0;
    if (!f.item)
        return;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT PRECIO FROM LISTAS WHERE ARTICULO = ? AND CLIENTE = ? AND "
                           "LISTA = ?"),
            {f.item->Texto(QStringLiteral("ARTICULO")), QStringLiteral("0"), lista}, 3, 3,
            Gestion()) == 0)
        return;
    const double unidades = f.item->Fields(QStringLiteral("UNIDADES")).toDouble();
    const double precio = rst.Fields(QStringLiteral("PRECIO")).toDouble();
    QString nombre, moneda, incluye, funcion;
    RutinasSarvel::LeoListaPrecios(lista, nombre, moneda, incluye, false, funcion);
    if (moneda == QLatin1String("E")) {
        me = RedondeoDosDecimales(unidades * precio);
        ml = ApoyoRutinas::RedondeoML(me * f.cotizacion);
    } else {
        ml = ApoyoRutinas::RedondeoML(unidades * precio);
        me = f.cotizacion == 0 ? 0 : RedondeoDosDecimales(ml / f.cotizacion);
    }
}

// Every "?", "$", "#" and "%" of the account takes the character at its place in the sales,
// own local, own foreign or purchase account; then "&&" becomes the voucher code and a "&"
// left after it the code's last character.
QString sustituyo(QString clave, const Fase &f, const QString &codigo)
{
    const struct
    {
        QChar marca;
        QString cuenta;
    } sustituciones[] = {{QLatin1Char('?'), f.venta[0].cuenta},
                         {QLatin1Char('$'), f.propia[0].cuenta},
                         {QLatin1Char('#'), f.propia[1].cuenta},
                         {QLatin1Char('%'), f.compra[0].cuenta}};
    for (int i = 0; i < kLargoCuenta; ++i)
        for (const auto &s : sustituciones)
            if (clave[i] == s.marca)
                clave[i] = s.cuenta.leftJustified(kLargoCuenta)[i];
    const qsizetype doble = clave.indexOf(QStringLiteral("&&"));
    if (doble >= 0)
        clave.replace(doble, 2, codigo.leftJustified(2).left(2));
    const qsizetype simple = clave.indexOf(QLatin1Char('&'));
    if (simple >= 0 && !codigo.isEmpty())
        clave[simple] = codigo.back();
    return clave;
}

void aplicoFilaCliente(const QString &funcion, const Fase &f, Cliente &c)
{
    const int moneda = f.extranjera ? 1 : 0;
    CuentaImputacion cuenta{funcion.left(kLargoCuenta), QString(), QString()};
    bool esVenta = false;
    switch (funcion.at(0).toLatin1()) {
    case '/':
        cuenta = f.propia[moneda];
        break;
    case '*':
        cuenta = f.compra[moneda];
        break;
    case '@':
        cuenta = f.venta[moneda];
        esVenta = true;
        break;
    case '&':
        cuenta = f.costo[moneda];
        break;
    case '^':
        if (instalacion() == QLatin1String("GOPV"))
            cuenta = {f.cuentaCondicion, QString(), QString()};
        break;
    default:
        break;
    }
    QString lado = funcion.mid(15, 1);
    const QString indice = funcion.mid(16, 2).trimmed();
    double ml = 0;
    double me = 0;
    if (indice.size() == 1) {
        const int n = casillaDe(indice.at(0));
        ml = n == 0 ? 0 : f.casillas[std::size_t(n)];
        me = n == 0 ? 0 : f.casillas[std::size_t(n + kME)];
    } else if (indice.size() == 2) {
        importesLista(f, indice, ml, me);
    }
    if (c.signo == -1)
        lado = cambioLado(lado);
    if (ml == 0 && me == 0)
        return;
    const QString clave = sustituyo(Asiento::clave(cuenta, lado), f, c.codigo);
    const int fila = c.asiento.agrego(clave, ml, me, true);
    if (esVenta && fila >= 0 && std::abs(ml) >= c.mayorVenta) {
        c.mayorVenta = std::abs(ml);
        c.lineaVenta = fila;
    }
}

void aplicoModelo(const QStringList &filas, const Fase &f, Cliente &c)
{
    for (const QString &funcion : filas)
        aplicoFilaCliente(funcion, f, c);
}

double numeroColumna(const Recordset &rst, const QString &columna)
{
    return rst.Fields(columna).toDouble();
}

// The slots of the voucher phase, from the voucher, its rate rows, retentions and perceptions.
void casillasComprobante(const Recordset &comp, const QString &cliente, const QString &nroInterno,
                         const QString &codigo, Casillas &s)
{
    const auto par = [&](int casilla, const char *columna) {
        s[std::size_t(casilla)] =
            numeroColumna(comp, QLatin1String(columna) + QStringLiteral("ML"));
        s[std::size_t(casilla + kME)] =
            numeroColumna(comp, QLatin1String(columna) + QStringLiteral("ME"));
    };
    const struct
    {
        int casilla;
        const char *columna;
    } columnas[] = {{1, "GRAVT1"},  {2, "NOGRAVT1"}, {3, "IVAT1"},   {4, "IVANOIT1"},
                    {9, "IMPINT"},  {10, "PERCIVA"}, {12, "PERCIB"}, {13, "TOTAL"},
                    {14, "RECFIN"}, {15, "DESCART"}, {16, "BONIFIC"}};
    for (const auto &c : columnas)
        par(c.casilla, c.columna);

    ArregloLineas local = TablaTasasVacia();
    ArregloLineas extranjera = TablaTasasVacia();
    LeoTasasComprobante(QStringLiteral("C"), cliente, nroInterno, codigo, local, extranjera);
    for (qint16 tasa = 1; tasa <= 4; ++tasa) {
        const struct
        {
            int casilla;
            const char *tipo;
        } sumas[] = {{4 + tasa, "IV"}, {37 + tasa, "GR"}, {41 + tasa, "NG"}};
        for (const auto &suma : sumas) {
            s[std::size_t(suma.casilla)] = SumoTasa(tasa, local, QLatin1String(suma.tipo));
            s[std::size_t(suma.casilla + kME)] =
                SumoTasa(tasa, extranjera, QLatin1String(suma.tipo));
        }
    }

    // Retentions by type; the gross-income ones of the capital apart from the provinces'.
    Recordset ret;
    RutinasBaseDatos::AbroRecordset(
        ret,
        QStringLiteral("SELECT TIPO, JURISDICCION, IMPRETEN FROM CTACLIRETEN WHERE CLIENTE = ? AND "
                       "NROINTERNO = ? AND CODIGO = ? ORDER BY TIPO"),
        {cliente, nroInterno, codigo}, 3, 3, Gestion());
    for (; ret.Abierto() && !ret.Eof(); ret.MoveNext()) {
        const QString tipo = ret.Texto(QStringLiteral("TIPO")).trimmed();
        int casilla = 25;
        if (tipo == QLatin1String("B"))
            casilla = ret.Texto(QStringLiteral("JURISDICCION")).trimmed() == QLatin1String("CF")
                          ? 19
                          : 24;
        else if (!tipo.isEmpty()) {
            static const QString tipos = QStringLiteral("IGSNLDT");
            static constexpr int casillas[] = {17, 18, 22, 23, 34, 35, 36};
            const qsizetype i = tipos.indexOf(tipo.at(0));
            if (tipo.size() == 1 && i >= 0)
                casilla = casillas[i];
        }
        s[std::size_t(casilla)] += numeroColumna(ret, QStringLiteral("IMPRETEN"));
    }

    if (s[12] != 0 || s[12 + kME] != 0) {
        Recordset per;
        RutinasBaseDatos::AbroRecordset(
            per,
            QStringLiteral("SELECT IMPORTEML, IMPORTEME FROM CTACLIPERCEP WHERE CLIENTE = ? AND "
                           "NROINTERNO = ? AND CODIGO = ? ORDER BY JURISDICCION"),
            {cliente, nroInterno, codigo}, 3, 3, Gestion());
        for (int casilla = 46; casilla <= 50 && per.Abierto() && !per.Eof();
             ++casilla, per.MoveNext()) {
            s[std::size_t(casilla)] = numeroColumna(per, QStringLiteral("IMPORTEML"));
            s[std::size_t(casilla + kME)] = numeroColumna(per, QStringLiteral("IMPORTEME"));
        }
    }

    // The total net of retentions, and the retentions in foreign currency at the voucher's rate.
    static constexpr int retenciones[] = {17, 18, 19, 22, 23, 24, 25, 34, 35, 36};
    const double cotizacion = numeroColumna(comp, QStringLiteral("COTIZACION"));
    double neto = s[13];
    double netoME = s[13 + kME];
    for (int r : retenciones) {
        neto -= s[std::size_t(r)];
        s[std::size_t(r + kME)] =
            cotizacion == 0 ? 0 : RedondeoDosDecimales(s[std::size_t(r)] / cotizacion);
        netoME -= s[std::size_t(r + kME)];
    }
    s[37] = ApoyoRutinas::RedondeoML(neto);
    s[37 + kME] = RedondeoDosDecimales(netoME);

    if (instalacion() == QLatin1String("QUIB")) {
        const char *columnas[] = {"FillerX1", "FillerX2", "INGBRUTOS", "TINGBRUTOS"};
        for (int i = 0; i < 4; ++i) {
            const QString columna = QLatin1String(columnas[i]);
            s[std::size_t(22 + i)] = numeroColumna(comp, columna + QStringLiteral("ML"));
            if (s[std::size_t(22 + i)] == 0)
                s[std::size_t(22 + i)] = numeroColumna(comp, columna + QStringLiteral("L"));
            s[std::size_t(72 + i)] = numeroColumna(comp, columna + QStringLiteral("ME"));
            if (s[std::size_t(72 + i)] == 0)
                s[std::size_t(72 + i)] = numeroColumna(comp, columna + QStringLiteral("E"));
            s[1] -= s[std::size_t(22 + i)];
            s[1 + kME] -= s[std::size_t(72 + i)];
        }
    } else if (instalacion() == QLatin1String("PIFI") || instalacion() == QLatin1String("SOGA")) {
        s[24] = numeroColumna(comp, QStringLiteral("COMISIONML"));
        s[24 + kME] = numeroColumna(comp, QStringLiteral("COMISIONME"));
    }
}

// The slots of one item of the goods voucher.
void casillasItem(const Recordset &it, Fase &f)
{
    Casillas &s = f.casillas;
    s = {};
    const struct
    {
        int casilla;
        const char *columna;
    } columnas[] = {{1, "GRAVT1"},  {2, "NOGRAVT1"}, {9, "IMPINT"},
                    {14, "RECFIN"}, {15, "DESCART"}, {16, "BONIFIC"}};
    for (const auto &c : columnas) {
        s[std::size_t(c.casilla)] =
            numeroColumna(it, QLatin1String(c.columna) + QStringLiteral("ML"));
        s[std::size_t(c.casilla + kME)] =
            numeroColumna(it, QLatin1String(c.columna) + QStringLiteral("ME"));
    }
    const double unidades = numeroColumna(it, QStringLiteral("UNIDADES"));
    s[20] = ApoyoRutinas::RedondeoML(unidades * numeroColumna(it, QStringLiteral("PPPML")));
    s[21] = ApoyoRutinas::RedondeoML(unidades * numeroColumna(it, QStringLiteral("PUCML")));
    s[20 + kME] = RedondeoDosDecimales(unidades * numeroColumna(it, QStringLiteral("PPPME")));
    s[21 + kME] = RedondeoDosDecimales(unidades * numeroColumna(it, QStringLiteral("PUCME")));

    if (instalacion() == QLatin1String("QUIB")) {
        const auto resto = [&](const QString &m) {
            double v = numeroColumna(it, QStringLiteral("TOTAL") + m);
            for (const char *c : {"IVAT1", "IVANOIT1", "PERCIB", "PERCIVA", "IMPINT"})
                v -= numeroColumna(it, QLatin1String(c) + m);
            return v;
        };
        const int destino = s[1] == 0 ? 2 : 1;
        s[std::size_t(destino)] = resto(QStringLiteral("ML"));
        s[std::size_t(destino + kME)] = resto(QStringLiteral("ME"));
    }

    const QString tasa = it.Texto(QStringLiteral("TASA")).trimmed();
    const int desplazamiento = tasa == QLatin1String("2")   ? 1
                               : tasa == QLatin1String("3") ? 2
                               : tasa == QLatin1String("4") ? 3
                                                            : 0;
    for (int m : {0, kME}) {
        s[std::size_t(38 + desplazamiento + m)] = s[std::size_t(1 + m)];
        s[std::size_t(42 + desplazamiento + m)] = s[std::size_t(2 + m)];
    }

    if (instalacion() == QLatin1String("GOPV")) {
        const QString condicion = RutinasPemrin::LeoFuncionTablas(
            QStringLiteral("SI081") + it.Texto(QStringLiteral("CONDVENTA")));
        const double porcentaje =
            condicion.isEmpty()
                ? 0
                : RutinasGenerales::ConviertoNumeroPunto(condicion.mid(39, 5)) / 100;
        const double n = s[1] + s[2];
        const double nME = s[1 + kME] + s[2 + kME];
        s[22] = ApoyoRutinas::RedondeoML(n - n / (1 + porcentaje));
        s[22 + kME] = RedondeoDosDecimales(nME - nME / (1 + porcentaje));
        f.cuentaCondicion = condicion.mid(84, kLargoCuenta);
    }
}

// A line that came out negative moves to the other side with a positive amount.
void pasoLados(TablaImputaciones &tabla, int desde, int hasta)
{
    const qint16 decimales = DatosGenerales.DecimalImporte;
    for (int i = desde; i < hasta; ++i) {
        auto &l = tabla[i];
        const double ml = RutinasGenerales::ConviertoNumero(l[ImporteML]);
        const double me = RutinasGenerales::ConviertoNumero(l[ImporteME]);
        if (ml < 0) {
            l[DH] = cambioLado(l[DH]);
            l[ImporteML] = RutinasGenerales::FormateoNumero(-ml, decimales);
            l[ImporteME] = RutinasGenerales::FormateoNumero(-me, 2);
        } else if (ml == 0 && me < 0) {
            l[DH] = cambioLado(l[DH]);
            l[ImporteME] = RutinasGenerales::FormateoNumero(-me, 2);
        }
    }
}

} // namespace

CuentasTercero LeoCuentasTercero(const Recordset &rst)
{
    CuentasTercero c;
    c.propia = {cuentaDe(rst, "IMPUTACML", "CCOSTOSML", "ANEGOCIOML"),
                cuentaDe(rst, "IMPUTACME", "CCOSTOSME", "ANEGOCIOME")};
    c.resultado = {cuentaDe(rst, "IMPUTACRML", "CCOSTOSRML", "ANEGOCIORML"),
                   cuentaDe(rst, "IMPUTACRME", "CCOSTOSRME", "ANEGOCIORME")};
    return c;
}

CuentasTercero CuentasDeProveedor(const QString &proveedor)
{
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT IMPUTACML, CCOSTOSML, ANEGOCIOML, IMPUTACME, CCOSTOSME, "
                           "ANEGOCIOME, IMPUTACRML, CCOSTOSRML, ANEGOCIORML, IMPUTACRME, "
                           "CCOSTOSRME, ANEGOCIORME FROM PROVEEDO WHERE NUMERO = ?"),
            {proveedor.trimmed()}, 3, 3, Gestion()) == 0)
        return {};
    return LeoCuentasTercero(rst);
}

void ArmoImputacionesCliente(const QString &cliente, const QString &nroInterno,
                             const QString &codigo, TablaImputaciones &tabla)
{
    Cliente c{Asiento(tabla, 1), codigo};
    const QString tipo = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    if (tipo.isEmpty() || (tipo[49] != QLatin1Char('V') && tipo[49] != QLatin1Char('Q')))
        return;

    Recordset comp;
    if (RutinasBaseDatos::AbroRecordset(
            comp,
            QStringLiteral("SELECT C.*, L.IMPUTACML, L.CCOSTOSML, L.ANEGOCIOML, L.IMPUTACME, "
                           "L.CCOSTOSME, L.ANEGOCIOME, L.IMPUTACRML, L.CCOSTOSRML, "
                           "L.ANEGOCIORML, L.IMPUTACRME, L.CCOSTOSRME, L.ANEGOCIORME "
                           "FROM CTACLICOMP C, CLIENTES L WHERE C.CLIENTE = ? AND "
                           "C.NROINTERNO = ? AND C.CODIGO = ? AND C.FECANULACION IS NULL AND "
                           "C.NROREALCLI = L.NUMERO"),
            {cliente, nroInterno, codigo}, 3, 3, Gestion()) == 0)
        return;

    const CuentasTercero delCliente = LeoCuentasTercero(comp);
    const CuentaImputacion propias[] = {delCliente.propia[0], delCliente.propia[1]};
    const auto propio = [&](const char *columna) {
        return comp.Texto(QLatin1String(columna)).trimmed();
    };
    // The voucher's own result account, else the customer's, else the code's default one.
    CuentasPorMoneda resultado = delCliente.resultado;
    const CuentaImputacion delComprobante{propio("IMPUTACION"), propio("CCOSTOS"),
                                          propio("ANEGOCIO")};
    for (CuentaImputacion &r : resultado) {
        if (!delComprobante.cuenta.isEmpty())
            r.cuenta = delComprobante.cuenta;
        if (!delComprobante.centro.isEmpty())
            r.centro = delComprobante.centro;
        if (!delComprobante.area.isEmpty())
            r.area = delComprobante.area;
    }
    if (resultado[0].cuenta.trimmed().isEmpty())
        resultado[0].cuenta = resultado[1].cuenta = tipo.mid(70, kLargoCuenta);

    const bool furn = instalacion() == QLatin1String("FURN");
    const auto armoFase = [&](Fase &f, const CuentasPorMoneda &v, const CuentasPorMoneda &cp,
                              const CuentasPorMoneda &cv) {
        f.propia = {propias[0], propias[1]};
        f.venta = v;
        f.compra = cp;
        f.costo = cv;
        for (int m = 0; m < 2; ++m) {
            if (furn)
                for (CuentaImputacion *x : {&f.venta[m], &f.costo[m]}) {
                    x->centro = f.propia[m].centro;
                    x->area = f.propia[m].area;
                }
            if (instalacion() == QLatin1String("BABA") && f.propia[m].centro.trimmed().isEmpty())
                f.propia[m].centro = f.venta[m].centro;
        }
    };

    c.signo = tipo[59] == QLatin1Char('-') ? -1 : 1;
    const QString movimiento = tipo.mid(21, 1);
    const bool enSubdiario = tipo[25] == QLatin1Char('S');
    // A code that moves goods imputes its items one by one; but for a receipt the voucher's own
    // net still goes in with its total.
    const bool porItems = !movimiento.trimmed().isEmpty();
    const bool netoPorItems = porItems && tipo.mid(15, 2) != QLatin1String("RC");
    const QStringList modelo = filasModelo(tipo.mid(50, 2));

    Fase comprobante;
    comprobante.extranjera = !comp.Texto(QStringLiteral("MONEDAORIG")).startsWith(QLatin1Char('L'));
    comprobante.cotizacion = numeroColumna(comp, QStringLiteral("COTIZACION"));
    armoFase(comprobante, resultado, resultado, resultado);
    Casillas &s = comprobante.casillas;
    casillasComprobante(comp, cliente, nroInterno, codigo, s);

    double netoComprobante = 0;
    double netoComprobanteME = 0;
    if (netoPorItems) {
        if (enSubdiario) {
            netoComprobante = ApoyoRutinas::RedondeoML((s[1] + s[2]) * c.signo);
            netoComprobanteME = RedondeoDosDecimales((s[1 + kME] + s[2 + kME]) * c.signo);
        }
        // The net, discounts and internal taxes come from the items.
        for (int n : {1, 2, 9, 14, 15, 16, 17, 18, 19, 38, 39, 40, 41, 42, 43, 44, 45}) {
            s[std::size_t(n)] = 0;
            s[std::size_t(n + kME)] = 0;
        }
    }
    aplicoModelo(modelo, comprobante, c);

    if (porItems) {
        c.lineaVenta = -1;
        c.mayorVenta = 0;
        Recordset it;
        RutinasBaseDatos::AbroRecordset(
            it,
            QStringLiteral(
                "SELECT I.*, H.MONEDAORIG AS MONEDA_CABEZA, H.COTIZACION AS COTIZACION_CABEZA, "
                "A.IMPCOMPRA, A.CCCOMPRA, A.ANCOMPRA, A.IMPVENTA, A.CCVENTAS, A.ANVENTAS, "
                "A.IMPCOSTVTA, A.COSCOSTVTA, A.ANCOSTVTA FROM ITCABEZA H, ITITEMS I, ARTICULO A, "
                "CLIENTES L WHERE H.FECEMISION = ? AND H.CODMOV = ? AND H.NROCOMP = ? AND "
                "H.LETRA = ? AND H.FECANULACION IS NULL AND I.FECEMISION = H.FECEMISION AND "
                "I.CODMOV = H.CODMOV AND I.NROCOMP = H.NROCOMP AND I.LETRA = H.LETRA AND "
                "H.CLIENTE = L.NUMERO AND I.ARTICULO = A.NUMERO ORDER BY I.ITEM"),
            {comp.Fields(QStringLiteral("FECEMISION")), codigo, nroInterno,
             comp.Texto(QStringLiteral("LETRA"))},
            3, 3, Gestion());
        double netoItems = 0;
        double netoItemsME = 0;
        for (; it.Abierto() && !it.Eof(); it.MoveNext()) {
            Fase item;
            item.item = &it;
            item.extranjera =
                !it.Texto(QStringLiteral("MONEDA_CABEZA")).startsWith(QLatin1Char('L'));
            item.cotizacion = numeroColumna(it, QStringLiteral("COTIZACION_CABEZA"));
            const QString articulo = it.Texto(QStringLiteral("ARTICULO"));
            const auto delArticulo = [&](const char *cuenta, const char *centro, const char *area) {
                CuentaImputacion a = cuentaDe(it, cuenta, centro, area);
                if (a.cuenta.trimmed().isEmpty())
                    a.cuenta = articulo;
                return CuentasPorMoneda{a, a};
            };
            CuentasPorMoneda costo = delArticulo("IMPCOSTVTA", "COSCOSTVTA", "ANCOSTVTA");
            if (instalacion() == QLatin1String("VINP"))
                costo[0].centro = propias[0].centro;
            armoFase(item, delArticulo("IMPVENTA", "CCVENTAS", "ANVENTAS"),
                     delArticulo("IMPCOMPRA", "CCCOMPRA", "ANCOMPRA"), costo);
            casillasItem(it, item);
            if (movimiento == QLatin1String("T") &&
                it.Texto(QStringLiteral("ES")) == QLatin1String("E"))
                continue;
            if (enSubdiario) {
                netoItems = ApoyoRutinas::RedondeoML(
                    netoItems + (item.casillas[1] + item.casillas[2]) * c.signo);
                netoItemsME = RedondeoDosDecimales(
                    netoItemsME + (item.casillas[1 + kME] + item.casillas[2 + kME]) * c.signo);
            }
            aplicoModelo(modelo, item, c);
        }
        // What the items' rounding left of the voucher's net goes to the largest sales line.
        if (c.lineaVenta >= 0) {
            double ml = ApoyoRutinas::RedondeoML(netoComprobante - netoItems);
            double me = RedondeoDosDecimales(netoComprobanteME - netoItemsME);
            if (tabla[c.lineaVenta][DH] == QLatin1String("D") && ml < 0) {
                ml = -ml;
                me = -me;
            }
            if (ml != 0 || me != 0)
                c.asiento.sumo(c.lineaVenta, ml, me);
        }
    }
    pasoLados(tabla, c.asiento.primera(), c.asiento.siguiente());
    AjustoRedondeoImputaciones(tabla);
}

namespace {

// The accounts a supplier model row's tokens name: "*" the main one, "&" the article's cost of
// sales (item entries only: elsewhere "&" is a code like any other), "/" the supplier's own.
struct CuentasFilaProveedor
{
    CuentaImputacion principal;
    std::optional<CuentaImputacion> costoVenta;
    CuentaImputacion propia;
};

void redondeoCasillas(CasillasModelo &importes)
{
    for (int n = 1; n < kCasillasModelo; ++n) {
        importes[0][std::size_t(n)] = ApoyoRutinas::RedondeoML(importes[0][std::size_t(n)]);
        importes[1][std::size_t(n)] = RedondeoDosDecimales(importes[1][std::size_t(n)]);
    }
}

void aplicoFilasProveedor(Asiento &asiento, TablaImputaciones &tabla, const QStringList &filas,
                          const QString &signo, const CuentasFilaProveedor &cuentas,
                          const CasillasModelo &importes, bool omitoCeros, bool juntoTodas = false)
{
    const bool lodo = instalacion() == QLatin1String("LODO");
    for (const QString &funcion : filas) {
        QString lado = funcion.mid(15, 1);
        if (signo == QLatin1String("-"))
            lado = cambioLado(lado);
        const QString token = funcion.left(kLargoCuenta).trimmed();
        const QString textoPorcentaje = funcion.mid(20, 6).trimmed();
        const double porcentaje =
            textoPorcentaje.isEmpty()
                ? 1
                : RutinasGenerales::ConviertoNumeroPunto(textoPorcentaje) / 100;
        CuentaImputacion cuenta{token, QString(), QString()};
        if (token.startsWith(QLatin1Char('*')))
            cuenta = cuentas.principal;
        else if (token.startsWith(QLatin1Char('&')) && cuentas.costoVenta)
            cuenta = *cuentas.costoVenta;
        else if (token.startsWith(QLatin1Char('/')))
            cuenta = cuentas.propia;
        cuenta = recortada(cuenta);
        if (cuenta.cuenta.isEmpty())
            continue;
        const int n = casillaDe(funcion.at(16));
        const double ml = ApoyoRutinas::RedondeoML(importes[0][std::size_t(n)] * porcentaje);
        const double me = RedondeoDosDecimales(importes[1][std::size_t(n)] * porcentaje);
        if (ml != 0 || me != 0 || !omitoCeros)
            asiento.agrego(Asiento::clave(cuenta, lado), ml, me, juntoTodas || porcentaje == 1);
        if (lodo && asiento.siguiente() > asiento.primera()) {
            const QString ultima = tabla[asiento.siguiente() - 1][Cuenta].trimmed();
            if (CuentaNoImputableLodo(ultima))
                Dialogos::MsgBox(QStringLiteral("La cuenta ") + ultima +
                                     QStringLiteral(" es NO IMPUTABLE."),
                                 Dialogos::Icono::Informacion, QStringLiteral("Asiento"));
        }
    }
}

} // namespace

void ArmoImputacionesModelo(const QString &modelo, const QString &signo,
                            const QString &cuentaDefecto, TablaImputaciones &tabla,
                            CasillasModelo &importes, bool omitoCeros, const QString &moneda,
                            const CuentasTercero &proveedor)
{
    Asiento asiento(tabla, 0);
    redondeoCasillas(importes);
    const std::size_t m = moneda == QLatin1String("L") ? 0 : 1;
    CuentasFilaProveedor cuentas{proveedor.resultado[m], std::nullopt, proveedor.propia[m]};
    if (!cuentaDefecto.trimmed().isEmpty())
        cuentas.principal.cuenta = cuentaDefecto;
    // A work order's account and cost centre, which the voucher window hands over.
    if (instalacion() == QLatin1String("ZALK")) {
        if (!RutinasGenerales::ParametrosTexto[1].trimmed().isEmpty())
            cuentas.principal.cuenta = RutinasGenerales::ParametrosTexto[1];
        if (!RutinasGenerales::ParametrosTexto[2].trimmed().isEmpty())
            cuentas.principal.centro = RutinasGenerales::ParametrosTexto[2];
    }
    aplicoFilasProveedor(asiento, tabla, filasModelo(modelo), signo, cuentas, importes, omitoCeros);
    AjustoRedondeoImputaciones(tabla);
}

void ArmoImputacionesItems(const QString &modelo, const QString &signo, TablaImputaciones &tabla,
                           std::vector<ItemModelo> &items, bool omitoCeros, const QString &moneda,
                           const CuentasTercero &proveedor, bool juntoTodas)
{
    Asiento asiento(tabla, 0);
    const QStringList filas = filasModelo(modelo);
    const std::size_t m = moneda == QLatin1String("L") ? 0 : 1;
    for (ItemModelo &item : items) {
        redondeoCasillas(item.importes);
        aplicoFilasProveedor(asiento, tabla, filas, signo,
                             {item.compra, item.costoVenta, proveedor.propia[m]}, item.importes,
                             omitoCeros, juntoTodas);
    }
    AjustoRedondeoImputaciones(tabla);
}

} // namespace RutinasDorsel
