#include "ReportesFondos.h"

#include "ArchivoCompartido.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "FuncionTablas.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "ReportesUsuario.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasPemrinFondos.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace ReportesFondos {

namespace {

using RutinasPemrin::CompletoEspacios;

constexpr int kColumnas = ReportesUsuario::kColumnas;
// The sheet's lines; a report that numbers one above is refused.
constexpr int kLineas = ReportesUsuario::kRenglones;
// A line taken from another report beyond this one takes that report's last line instead.
constexpr int kLineaPedidaMaxima = 380;
const QString kInvalido = QStringLiteral("Reporte Inválido.");

using Valores = std::array<double, kColumnas>;

// A report's row: the line it belongs to, the last two characters of its key ("00" the line's
// own row, any other its formula rows) and its FUNCION.
struct Fila
{
    int linea = 0;
    QString sufijo;
    QString funcion;
};

// A report as the coded table defines it.
struct Definicion
{
    bool valida = false;
    std::array<QString, 2> titulos;
    // The description column's heading (two texts of 30) and each value column's (30 each).
    QString cabezaDescripcion;
    std::array<QString, kColumnas> cabezas;
    int columnas = 0;
    std::vector<Fila> filas;
    int ultima = 0;
};

// A line of a sheet: its own row (description and month codes), its values and their
// percentages of the line that totals them.
struct Linea
{
    QString funcion;
    Valores valores{};
    Valores porcentajes{};
};
using Hoja = std::vector<Linea>;

// The last formula that each sort of formula row gave, for the rows that leave theirs blank.
struct Memoria
{
    QString seleccion, total, otro;
};

// An item's sums: opening, debits, credits and closing in local currency, then in foreign
// currency (credits held negative), and the debits and credits of each month, local then
// foreign.
struct Acumulado
{
    std::array<double, 8> sumas{};
    std::array<std::array<double, 12>, 4> meses{};
};

// A column's name in a formula: "1" to "9", "0" the tenth, "A" to "J" the 11th to the 20th; -1
// for any other character.
int Columna(QChar c)
{
    if (c >= u'1' && c <= u'9')
        return c.unicode() - u'1';
    if (c == u'0')
        return 9;
    if (c >= u'A' && c <= u'J')
        return 10 + c.unicode() - u'A';
    return -1;
}

// The sign a formula gives a column: "+" adds, "-" subtracts, anything else skips it.
int Signo(const QString &formula, int columna)
{
    const QChar c = formula.size() > columna ? formula.at(columna) : QChar(u' ');
    return c == u'+' ? 1 : c == u'-' ? -1 : 0;
}

// A mask matches a code position by position: "?" and a blank match any character.
bool Encaja(const QString &mascara, const QString &codigo)
{
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar m = mascara.at(i);
        if (m == u'?' || m == u' ')
            continue;
        if (i >= codigo.size() || codigo.at(i).toUpper() != m.toUpper())
            return false;
    }
    return true;
}

bool Blanca(const QString &mascara)
{
    return mascara.trimmed().isEmpty();
}

QString Fecha(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(10, u' ');
}

// The column a text of that length starts after to stand centred on `ancho`, half a blank
// rounded up.
int Centro(int ancho, qsizetype largo)
{
    return std::max(0, int(ancho - largo + 1) / 2);
}

Definicion LeoDefinicion(const QString &codigo)
{
    Definicion d;
    if (codigo.isEmpty())
        return d;
    const QString prefijo = ReportesUsuario::Prefijo(codigo);
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE, FUNCION"), prefijo);
    bool cabeza = false;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE")).trimmed();
        const QString sufijo = clave.mid(prefijo.size());
        const QString funcion = FuncionTablas::Completo(rst.Texto(QStringLiteral("FUNCION")));
        bool numero = false;
        const int linea = sufijo.left(3).toInt(&numero);
        if (sufijo.size() != 5 || !numero)
            continue;
        if (linea == 0) {
            const int fila = sufijo.mid(3).toInt();
            if (sufijo == QLatin1String("00000")) {
                cabeza = true;
                const QString clase = funcion.mid(24, 1).trimmed();
                d.valida = clase.isEmpty() || clase == QLatin1String("F");
            } else if (fila == 1 || fila == 2) {
                d.titulos[std::size_t(fila - 1)] = funcion;
            } else if (fila == 3) {
                d.cabezaDescripcion = funcion;
            } else if (fila >= 4 && fila <= 13) {
                const int primera = 2 * (fila - 4);
                d.cabezas[std::size_t(primera)] = funcion.left(30);
                d.cabezas[std::size_t(primera + 1)] = funcion.mid(30, 30);
                const bool segunda = !funcion.mid(30, 30).trimmed().isEmpty();
                d.columnas = std::max(d.columnas, primera + (segunda ? 2 : 1));
            }
            continue;
        }
        d.filas.push_back({linea, sufijo.mid(3), funcion});
        d.ultima = std::max(d.ultima, linea);
    }
    // The sheet holds lines 1 to 500.
    d.valida = d.valida && cabeza && d.ultima <= kLineas;
    return d;
}

class Corrida
{
public:
    Corrida(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
        : m_r(r), m_p(p), m_cancelo(cancelo), m_codigo(ReportesUsuario::CodigoReporte(p.reporte)),
          m_desde(p.desde.isValid() ? p.desde : QDate(1900, 1, 1)),
          m_hasta(p.hasta.isValid() ? p.hasta : QDate(2099, 12, 31)), m_hoja(kLineas + 1)
    {
    }

    bool Corro()
    {
        const Definicion &d = Reporte(m_codigo);
        int ultima = 0;
        m_enCurso.clear();
        const bool evaluado = d.valida && Evaluo(d, m_codigo, m_hoja, 0, true, m_memoria, ultima);
        if (!d.valida || m_invalido) {
            Dialogos::MsgBox(kInvalido, Dialogos::Icono::Exclamacion, m_p.item);
            Termino(false);
            return false;
        }
        if (!evaluado) {
            Termino(false);
            return false;
        }
        for (int t : m_totales)
            m_hoja[std::size_t(t)].porcentajes.fill(100);
        bool bien = true;
        if (m_p.imprimo)
            bien = Imprimo(d);
        if (bien && m_p.grabo)
            bien = Grabo(d);
        return bien;
    }

private:
    RegistroListado &m_r;
    const Pedido &m_p;
    const std::function<bool()> &m_cancelo;
    const QString m_codigo;
    const QDate m_desde, m_hasta;
    Hoja m_hoja;
    // The main report's memory of formulas, and the one the reports it takes lines from share.
    Memoria m_memoria, m_memoriaOtros;
    // The main report's total lines, each once.
    std::vector<int> m_totales;
    // The reports being evaluated, the main one first: a report that takes lines from one of
    // them would never end.
    QStringList m_enCurso;
    // By code; a node of its own each, so that the report being evaluated stays where it is
    // while the ones it takes lines from are read.
    std::map<QString, Definicion> m_reportes;
    bool m_invalido = false;
    bool m_interrumpido = false;
    // The pages being printed, while they are.
    PaginasListado *m_pag = nullptr;

    const Definicion &Reporte(const QString &codigo)
    {
        auto it = m_reportes.find(codigo);
        if (it == m_reportes.end())
            it = m_reportes.emplace(codigo, LeoDefinicion(codigo)).first;
        return it->second;
    }

    // Asked before each row read: false once the user interrupted the run.
    bool Sigo()
    {
        if (!m_interrumpido && m_cancelo())
            m_interrumpido = true;
        return !m_interrumpido;
    }

    double Local(double v) const
    {
        return RutinasGenerales::RedondeoDecimales(v, DatosGenerales.DecimalImporte);
    }
    static double Extranjero(double v) { return RutinasGenerales::RedondeoDecimales(v, 2); }

    // The report's rows into the sheet, up to the line `hasta` (0: every line); `ultima` is
    // the last line evaluated. False when the run must end: interrupted, or the report invalid.
    bool Evaluo(const Definicion &d, const QString &codigo, Hoja &hoja, int hasta, bool principal,
                Memoria &memoria, int &ultima)
    {
        if (!d.valida || m_enCurso.contains(codigo)) {
            m_invalido = true;
            return false;
        }
        m_enCurso << codigo;
        for (const Fila &f : d.filas) {
            if (hasta > 0 && f.linea > hasta)
                break;
            if (principal && m_p.avance)
                m_p.avance(f.linea, d.ultima);
            if (!Sigo())
                return false;
            ultima = f.linea;
            Linea &l = hoja[std::size_t(f.linea)];
            if (f.sufijo == QLatin1String("00")) {
                l.funcion = f.funcion;
                continue;
            }
            const QString seleccion = f.funcion.left(30);
            QString formula = f.funcion.mid(30, 50);
            const QChar clase = seleccion.at(0);
            QString &recuerdo = clase == u'R'   ? memoria.total
                                : clase == u'<' ? memoria.otro
                                                : memoria.seleccion;
            if (formula.trimmed().isEmpty())
                formula = recuerdo;
            else
                recuerdo = formula;
            bool sigo = true;
            if (clase == u'R')
                Total(hoja, f.linea, seleccion, formula, principal);
            else if (clase == u'<')
                sigo = Otro(l, seleccion, formula);
            else
                sigo = Seleccion(l, seleccion, formula);
            if (!sigo)
                return false;
        }
        m_enCurso.removeLast();
        return true;
    }

    // An "R" row: the signed columns of the lines of its range added into the line; in the
    // main report each line of the range gets its share of the total line.
    void Total(Hoja &hoja, int linea, const QString &seleccion, const QString &formula,
               bool principal)
    {
        const int desde = std::clamp(seleccion.mid(1, 3).trimmed().toInt(), 1, kLineas);
        const int hastaPedida = seleccion.mid(5, 3).trimmed().toInt();
        const int hasta = hastaPedida == 0 ? desde : std::clamp(hastaPedida, 1, kLineas);
        Linea &total = hoja[std::size_t(linea)];
        for (int k = desde; k <= hasta; ++k)
            for (int c = 0; c < kColumnas; ++c)
                if (const int s = Signo(formula, c); s != 0)
                    total.valores[std::size_t(c)] +=
                        s * hoja[std::size_t(k)].valores[std::size_t(c)];
        if (!principal)
            return;
        for (int k = desde; k <= hasta; ++k)
            for (std::size_t c = 0; c < kColumnas; ++c)
                if (total.valores[c] != 0)
                    hoja[std::size_t(k)].porcentajes[c] =
                        hoja[std::size_t(k)].valores[c] / total.valores[c] * 100;
        if (std::find(m_totales.begin(), m_totales.end(), linea) == m_totales.end())
            m_totales.push_back(linea);
    }

    // A "<" row: the other report evaluated on a sheet of its own up to the line asked for,
    // whose signed columns the line adds.
    bool Otro(Linea &l, const QString &seleccion, const QString &formula)
    {
        const QString codigo = ReportesUsuario::CodigoReporte(seleccion.mid(1, 2));
        const int pedida = seleccion.mid(4, 3).trimmed().toInt();
        const bool dentro = pedida >= 1 && pedida <= kLineaPedidaMaxima;
        Hoja otra(kLineas + 1);
        int ultima = 0;
        if (!Evaluo(Reporte(codigo), codigo, otra, dentro ? pedida : 0, false, m_memoriaOtros,
                    ultima))
            return false;
        const Linea &tomada = otra[std::size_t(dentro ? pedida : ultima)];
        for (int c = 0; c < kColumnas; ++c)
            if (const int s = Signo(formula, c); s != 0)
                l.valores[std::size_t(c)] += s * tomada.valores[std::size_t(c)];
        return true;
    }

    struct Item
    {
        QString codigo;
        QString tipo;
    };

    // The codes of the mask from a column of a table: the one equal to it, or with "?" those from
    // its prefix on that match it.
    static std::vector<Item> Items(const QString &mascara, clsConexion &cn, const QString &tabla,
                                   const QString &columna, const QString &tipo = {},
                                   const QString &prefijo = {})
    {
        std::vector<Item> items;
        const qsizetype comodin = mascara.indexOf(u'?');
        const QString inicio = prefijo + (comodin < 0 ? mascara : mascara.left(comodin)).trimmed();
        const QString campos = tipo.isEmpty() ? columna : columna + QStringLiteral(", ") + tipo;
        Recordset rst;
        const QString desde = QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") +
                              tabla + QStringLiteral(" WHERE ") + columna;
        if (comodin < 0)
            RutinasBaseDatos::AbroRecordset(rst, desde + QStringLiteral(" = ?"), {inicio},
                                            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        else
            RutinasBaseDatos::AbroRecordset(
                rst,
                desde + QStringLiteral(" >= ? AND ") + columna + QStringLiteral(" <= ? ORDER BY ") +
                    columna,
                {inicio, QString(inicio + QString(prefijo.size() + 12 - inicio.size(), u'z'))},
                cn.TipoDeCursor, cn.UbicacionCursor, cn);
        for (; !rst.Eof(); rst.MoveNext()) {
            const QString codigo = rst.Texto(columna).mid(prefijo.size()).trimmed();
            if (comodin >= 0 && !Encaja(mascara, codigo))
                continue;
            items.push_back({codigo, tipo.isEmpty() ? QString() : rst.Texto(tipo).trimmed()});
        }
        return items;
    }

    // The cost centres or business areas of the mask: from the coded table when the company
    // keeps its cost centres there, else from the accounting database, none without it.
    static std::vector<Item> Centros(const QString &mascara, bool areas)
    {
        if (DatosGenerales.ImpProv.trimmed() == QLatin1String("T"))
            return Items(mascara, *ConexionGestion, QStringLiteral("TABLAS"),
                         QStringLiteral("CLAVE"), {}, QStringLiteral("SI441"));
        if (!ConexionContabilidad || ConexionContabilidad->State() != 1)
            return {};
        return Items(mascara, *ConexionContabilidad,
                     areas ? QStringLiteral("CCOSTO2") : QStringLiteral("CCOSTOS"),
                     QStringLiteral("CCOSTO"));
    }

    // A selection row: each item's sums added into the line's columns as the formula says.
    bool Seleccion(Linea &l, const QString &seleccion, const QString &formula)
    {
        QString mascara = seleccion.left(12);
        QString segunda = seleccion.mid(12, 12);
        const bool areas = seleccion.mid(25, 1) == QLatin1String("S");
        const bool centros =
            !Blanca(segunda) &&
            (Blanca(mascara) || (mascara.contains(u'?') && !segunda.contains(u'?')));
        if (centros)
            std::swap(mascara, segunda);
        const bool filtro = !Blanca(segunda);
        const QString dimension = areas ? QStringLiteral("ANEGOC") : QStringLiteral("CCOSTO");
        const QString columna = centros ? dimension : QStringLiteral("CUENTA");
        const QString columnaFiltro = centros ? QStringLiteral("CUENTA") : dimension;
        const std::vector<Item> items =
            centros ? Centros(mascara, areas)
                    : Items(mascara, *ConexionGestion, QStringLiteral("PLANCTAS"),
                            QStringLiteral("NROCUENTA"), QStringLiteral("TIPOCUENTA"));
        bool saldos = false;
        for (const int s : {0, 3, 4, 7})
            for (const QChar c : formula.mid(5 * s, 5))
                saldos = saldos || Columna(c) >= 0;
        saldos = saldos && !centros && !filtro && m_p.desde.isValid();
        const bool todas = ConexionGestion->NMOD == QLatin1String("KOSP");
        clsConexion &cn = *ConexionGestion;
        for (const Item &item : items) {
            if (!Sigo())
                return false;
            Acumulado a;
            if (saldos) {
                double local = 0, extranjero = 0;
                RutinasPemrin::CalculoSaldoCuentaFondos(m_desde.addDays(-1), item.codigo, local,
                                                        extranjero, item.tipo);
                a.sumas[0] = a.sumas[3] = Local(local);
                a.sumas[4] = a.sumas[7] = Extranjero(extranjero);
            }
            const bool mueveSaldo =
                !centros && !filtro &&
                (todas || (!item.tipo.isEmpty() && QStringLiteral("BEVWRT").contains(item.tipo)));
            Recordset rst;
            RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT FECHA, CUENTA, CCOSTO, ANEGOC, DH, IMPLOCAL, IMPEXTR FROM "
                               "MOVFDOSI WHERE ") +
                    columna + QStringLiteral(" = ? AND FECHA >= ? AND FECHA <= ? ORDER BY ") +
                    columna + QStringLiteral(", FECHA, CODIGO, CASA, NUMERO, RNG"),
                {item.codigo, m_desde, m_hasta}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
            for (; !rst.Eof(); rst.MoveNext()) {
                if (!Sigo())
                    return false;
                if (filtro && !Encaja(segunda, rst.Texto(columnaFiltro).trimmed()))
                    continue;
                const double local = rst.Fields(QStringLiteral("IMPLOCAL")).toDouble();
                const double extranjero = rst.Fields(QStringLiteral("IMPEXTR")).toDouble();
                const int mes = rst.Fields(QStringLiteral("FECHA")).toDate().month() - 1;
                const bool debe = rst.Texto(QStringLiteral("DH")).trimmed() == QLatin1String("D");
                const double signo = debe ? 1 : -1;
                a.sumas[debe ? 1 : 2] += signo * local;
                a.sumas[debe ? 5 : 6] += signo * extranjero;
                if (mes >= 0) {
                    a.meses[debe ? 0 : 1][std::size_t(mes)] += signo * local;
                    a.meses[debe ? 2 : 3][std::size_t(mes)] += signo * extranjero;
                }
                if (mueveSaldo) {
                    a.sumas[3] += signo * local;
                    a.sumas[7] += signo * extranjero;
                }
            }
            for (std::size_t s = 0; s < a.sumas.size(); ++s)
                a.sumas[s] = s < 4 ? Local(a.sumas[s]) : Extranjero(a.sumas[s]);
            for (std::size_t m = 0; m < a.meses.size(); ++m)
                for (double &v : a.meses[m])
                    v = m < 2 ? Local(v) : Extranjero(v);
            Aplico(l, formula, a);
        }
        return true;
    }

    // The formula's eight segments of five, one per sum: "+" and "-" set the sign of what
    // follows, a column's name adds the signed sum into it, and "N" in a debit or credit segment
    // spreads its months over the columns whose month code names them (1 to 12 local, 13 to 24
    // foreign).
    static void Aplico(Linea &l, const QString &formula, const Acumulado &a)
    {
        for (int s = 0; s < 8; ++s) {
            double signo = 1;
            for (const QChar c : formula.mid(5 * s, 5)) {
                if (c == u'+' || c == u'-') {
                    signo = c == u'+' ? 1 : -1;
                } else if (const int col = Columna(c); col >= 0) {
                    l.valores[std::size_t(col)] += signo * a.sumas[std::size_t(s)];
                } else if (c == u'N' && (s == 1 || s == 2 || s == 5 || s == 6)) {
                    const bool extranjero = s > 4;
                    const std::size_t lado = std::size_t(extranjero ? s - 3 : s - 1);
                    for (int col = 0; col < kColumnas; ++col) {
                        const int mes = l.funcion.mid(30 + 2 * col, 2).trimmed().toInt();
                        const int propio = extranjero ? mes - 12 : mes;
                        if ((extranjero ? mes >= 13 && mes <= 24 : mes >= 1 && mes <= 12))
                            l.valores[std::size_t(col)] +=
                                signo * a.meses[lado][std::size_t(propio - 1)];
                    }
                }
            }
        }
    }

    void Termino(bool bien)
    {
        if (m_p.imprimo)
            PaginasListado::Termino(m_r, bien);
    }

    QString Importe(double v, int ancho, int decimales) const
    {
        return RutinasImpresion::FormateoImporte(qint16(decimales), v, qint16(ancho));
    }

    bool Imprimo(const Definicion &d)
    {
        const int porGrupo = m_p.ancho <= 80 ? 5 : 10;
        const int grupos = std::max(1, (d.columnas + porGrupo - 1) / porGrupo);
        const int ancho = std::max(m_p.ancho, 40 + 18 * std::min(porGrupo, d.columnas));
        int primera = 0, columnas = 0;
        const Linea &ultima = m_hoja[std::size_t(d.ultima)];
        PaginasListado pag(
            m_r, m_p.item, [&](bool) { Cabeza(d, primera, columnas); },
            FormaPagina{.ancho = ancho});
        m_pag = &pag;
        pag.carta({});
        CeldasListado.assign(3 + kColumnas, CeldaListado());
        bool sigo = true;
        const auto linea = [&](const QString &texto, bool nuevaHoja = false) {
            sigo = sigo && pag.lugar(nuevaHoja) && pag.linea(texto);
            return sigo;
        };
        for (int g = 0; g < grupos && sigo; ++g) {
            primera = g * porGrupo;
            columnas = std::clamp(d.columnas - primera, 0, porGrupo);
            const QString raya(40 + 18 * columnas, u'-');
            if (g > 0)
                m_r.HojaActual = 0;
            for (int n = 1; n <= d.ultima && sigo; ++n) {
                const Linea &l = m_hoja[std::size_t(n)];
                QString valores = QStringLiteral("| ") +
                                  QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) +
                                  QStringLiteral(" | ") + CompletoEspacios(l.funcion.left(30), 30) +
                                  QStringLiteral(" |");
                QString porcentajes =
                    QStringLiteral("|     | ") + QString(30, u' ') + QStringLiteral(" |");
                for (int c = primera; c < primera + columnas; ++c) {
                    const double v = l.valores[std::size_t(c)];
                    const double deLaUltima = ultima.valores[std::size_t(c)] != 0
                                                  ? v / ultima.valores[std::size_t(c)] * 100
                                                  : 0;
                    const QString porcentaje = Importe(l.porcentajes[std::size_t(c)], 8, 2) +
                                               Importe(deLaUltima, 9, 2) + QLatin1Char('|');
                    valores += m_p.cifras == Cifras::Porcentajes
                                   ? porcentaje
                                   : Importe(v, 17, m_p.decimales) + QLatin1Char('|');
                    porcentajes += porcentaje;
                }
                if (n > 1 && !linea(raya))
                    break;
                if (g == 0) {
                    CeldasListado[1] = QStringLiteral("#") + QString::number(n);
                    CeldasListado[2] = QStringLiteral("$") + l.funcion.left(30).trimmed();
                    for (int c = 0; c < d.columnas; ++c)
                        CeldasListado[std::size_t(3 + c)] =
                            QStringLiteral("#") +
                            QString::number(l.valores[std::size_t(c)], 'f', m_p.decimales);
                }
                if (linea(valores, g > 0 && n == 1) && m_p.cifras == Cifras::Ambas)
                    linea(porcentajes);
            }
            linea(QString(40 + 18 * columnas, u'='));
        }
        Termino((sigo || pag.ultimaHoja()) && pag.impreso() && !m_r.Cancelado && !m_interrumpido);
        return !m_r.Cancelado && !m_interrumpido;
    }

    // Every page's heading: the company and the page, the listing's date and the period, the
    // report's titles, and the headings of the group's columns between double rules.
    void Cabeza(const Definicion &d, int primera, int columnas)
    {
        const int ancho = m_p.ancho;
        const QString periodo = QStringLiteral("Periodo: ") + Fecha(m_p.desde) +
                                QStringLiteral(" - ") + Fecha(m_p.hasta);
        const QString doble(40 + 18 * columnas, u'=');
        QStringList lineas{CompletoEspacios(DatosGenerales.NombreEmpresa, ancho - 16) +
                               QStringLiteral("Pag.N.: ") +
                               QString::number(m_r.HojaActual).rightJustified(6),
                           CompletoEspacios(QStringLiteral("Fecha : ") + m_r.Fecha,
                                            Centro(ancho, periodo.size())) +
                               periodo,
                           QString()};
        const QString centrado1 = d.titulos[0].mid(30, 30).trimmed();
        const int margen = std::max(31, Centro(ancho, centrado1.size()));
        for (const QString &titulo : d.titulos)
            lineas << CompletoEspacios(titulo.left(30).trimmed(), margen) +
                          titulo.mid(30, 30).trimmed();
        lineas << doble;
        for (int k = 0; k < 2; ++k) {
            QString cabeza = CompletoEspacios(d.cabezaDescripcion.mid(30 * k, 30), 39);
            for (int c = primera; c < primera + columnas; ++c)
                cabeza += QStringLiteral("| ") +
                          CompletoEspacios(d.cabezas[std::size_t(c)].mid(15 * k, 15), 15) +
                          QLatin1Char(' ');
            lineas << cabeza + QLatin1Char('|');
        }
        lineas << doble;
        for (const QString &l : lineas)
            if (!m_pag->linea(l))
                return;
    }

    // The report file: a line per report line, its number, its description between double
    // quotes and its twenty values, replaced whole once the run has ended.
    bool Grabo(const Definicion &d)
    {
        QStringList lineas;
        for (int n = 1; n <= d.ultima; ++n) {
            const Linea &l = m_hoja[std::size_t(n)];
            QString texto = FuncionTablas::TextoStr(n) + QStringLiteral(" ,\"") +
                            l.funcion.left(30).trimmed() + QStringLiteral("\", ");
            for (const double v : l.valores)
                texto += FuncionTablas::TextoStr(v) + QStringLiteral(", ");
            lineas << texto;
        }
        const QString ruta = Archivo();
        const ArchivoCompartido::Cerrojo cerrojo(ruta, m_p.item);
        if (cerrojo.Tomado() && ArchivoCompartido::Reemplazo(ruta, CodePage::lineasWindows(lineas)))
            return true;
        Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + ruta,
                         Dialogos::Icono::Critico, m_p.item);
        return false;
    }
};

} // namespace

QString Archivo()
{
    return DirectorioEmpresaActual + QStringLiteral("FDSREP.DAT");
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    return Corrida(r, p, cancelo).Corro();
}

} // namespace ReportesFondos
