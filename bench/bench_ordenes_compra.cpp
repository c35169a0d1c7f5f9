// Entering purchase orders of 50 items, as the order window saves them: the header under the
// supplier's next temporary number, each item in a durable commit of its own as it is accepted,
// and the definitive number taken with the order moved onto it, on SQLite and (when
// TMOX_TEST_PG names a server) on PostgreSQL. Beside it, in the same run, a plain baseline sends
// the program's own statements, prepared once by QSqlQuery and bound by position, with the same
// commits and the same rows, every column. Orders per second of each, from the medians of nine
// interleaved runs, and their ratio are printed. Each engine runs in a process of its own.

#include "BaseDePrueba.h"
#include "ClsOccabeza.h"
#include "ClsOcitems.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "MedidaPorVuelta.h"
#include "NumeracionSugerida.h"
#include "SentenciasDelPrograma.h"
#include "SesionOrdenesCompra.h"
#include "TablasFilas.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kOrdenes = 10;
constexpr int kItems = 50;
const QString kProveedor = QStringLiteral("0000042");

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
    }

    bool ejecuto(const QString &sentencia)
    {
        if (ConexionGestion->Execute(sentencia))
            return true;
        error = ConexionGestion->ErrDescription();
        return false;
    }

    bool preparo()
    {
        DatosGenerales.FechaTrabajo = QDate(2026, 3, 2);
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        return ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,CODFACT) "
                                      "VALUES ('0000042','Proveedor SA','01','OC')"));
    }

    // No order and no numbering row left of a run.
    bool deshago()
    {
        return ejecuto(QStringLiteral("DELETE FROM OCITEMS")) &&
               ejecuto(QStringLiteral("DELETE FROM OCCABEZA")) &&
               ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
    }
};

std::unique_ptr<Empresa> g_empresa;

QString itemDe(int i)
{
    return QString::number(i + 1).rightJustified(3, u'0');
}

QString articuloDe(int i)
{
    return QStringLiteral("A") + QString::number(i + 1).rightJustified(5, u'0');
}

// The numbering dialog accepting the number it suggests, its row read as it opens.
std::optional<NumeracionSugerida::Eleccion> sugerido()
{
    NumeracionSugerida::Eleccion e;
    if (!NumeracionSugerida::Sugiero(QStringLiteral("OC"), QStringLiteral("0001"),
                                     QStringLiteral("X"), {}, 1, e.sugerencia))
        return std::nullopt;
    e.sucursal = e.sugerencia.sucursal;
    e.numero = e.sugerencia.numero;
    e.valor = e.numero.toLongLong();
    return e;
}

// One order as the window enters it: header, items, definitive number.
bool ordenDelPrograma()
{
    clsConexion &cn = *ConexionGestion;
    OrdenesCompra::Cabecera c;
    c.proveedor = kProveedor;
    c.codigo = QStringLiteral("OC");
    c.emision = c.recepcion = QDate(2026, 3, 2);
    c.condicion = QStringLiteral("01");
    c.razonSocial = QStringLiteral("Proveedor SA");
    ClsOccabeza cabeza;
    cabeza.setConexionActiva(cn);
    if (!OrdenesCompra::GraboCabecera(cn, cabeza, QStringLiteral("A"), c, false))
        return false;
    for (int i = 0; i < kItems; ++i) {
        ClsOcitems item;
        item.setPROVEEDOR(c.proveedor);
        item.setNUMERO(c.Numero());
        item.setITEM(itemDe(i));
        item.setARTICULO(articuloDe(i));
        item.setPRECIO(10 + i);
        item.setCANTPED(i + 1);
        item.setBULTPED(i + 1);
        item.setFECRECEP(c.recepcion);
        item.setDEPENTRADA(QStringLiteral("01"));
        item.setCUMPLIDO(QStringLiteral("N"));
        if (OrdenesCompra::GraboItem(cn, ClsOcitems{}, item) != OrdenesCompra::Grabacion::Grabado)
            return false;
    }
    QString numero = c.Numero();
    return OrdenesCompra::NumeroDefinitivo(cn, c.proveedor, numero, sugerido) ==
           OrdenesCompra::Numeracion::Numerada;
}

void Programa(benchmark::State &state)
{
    if (Empresa *e = EmpresaDelCaso(state, g_empresa))
        MidoVueltas(state, *e, "las órdenes no se grabaron", [] {
            for (int o = 0; o < kOrdenes; ++o)
                if (!ordenDelPrograma())
                    return false;
            return true;
        });
}

// The columns of the program's insert into the table, and the row its sample order left there,
// read back in their order, with where the columns that change from one row to the next stand.
struct Fila
{
    explicit Fila(const QSqlDatabase &db) : insercion(db) {}
    QSqlQuery insercion;
    QStringList columnas;
    QVariantList valores;

    bool preparo(const QStringList &textos, const QString &tabla, const QSqlDatabase &db,
                 const QString &donde, const QVariantList &clave, QString &fallo)
    {
        const QString comienzo = QStringLiteral("INSERT INTO ") + tabla + QLatin1Char(' ');
        const QString texto = textos.filter(comienzo).value(0, comienzo);
        columnas = ColumnasInsertadas(texto);
        if (!Preparo(insercion, textos, texto, static_cast<int>(columnas.size()), fallo))
            return false;
        const std::optional<QVariantList> fila = FilaInsertada(db, texto, donde, clave);
        if (!fila) {
            fallo = QStringLiteral("the sample order's row of ") + tabla +
                    QStringLiteral(" was not read back");
            return false;
        }
        valores = *fila;
        return true;
    }
    void pongo(const char *columna, const QVariant &valor)
    {
        valores[columnas.indexOf(QLatin1String(columna))] = valor;
    }
    bool escribo(QString &fallo)
    {
        for (qsizetype k = 0; k < valores.size(); ++k)
            insercion.bindValue(static_cast<int>(k), valores[k]);
        return Corro(insercion, fallo);
    }
};

struct SentenciasPlanas;
bool planoComoElPrograma(SentenciasPlanas &s, QSqlDatabase &db);

// The baseline's statements: the program's own texts as its connection sent them for one sample
// order, each prepared once; the inserts name every column the program's do, bound from the rows
// the sample left.
struct SentenciasPlanas
{
    explicit SentenciasPlanas(const QSqlDatabase &db)
        : transitorios(db), existe(db), item(db), numeracion(db), altaNumeracion(db), elevo(db),
          muevoItems(db), muevoCabeza(db), cabeza(db), items(db)
    {
        // The sample starts where every timed run starts, so that it sends what a run sends.
        if (!g_empresa->deshago()) {
            fallo = g_empresa->error;
            return;
        }
        QStringList textos;
        {
            const SentenciasEnviadas enviadas(*ConexionGestion);
            if (!ordenDelPrograma()) {
                fallo = QStringLiteral("the sample order was not written: ") +
                        ConexionGestion->ErrDescription();
                return;
            }
            textos = enviadas.textos();
        }
        const auto primero = [&](const char *comienzo) {
            return textos
                .filter(QRegularExpression(QLatin1Char('^') +
                                           QRegularExpression::escape(QLatin1String(comienzo))))
                .value(0);
        };
        // Where the engine holds no table (SQLite takes the whole base on the first write),
        // the program sends no lock either; a lock is not a statement the server prepares.
        bloqueo = primero("LOCK TABLE OCCABEZA");
        ok = Preparo(transitorios, textos, primero("SELECT NUMERO FROM OCCABEZA"), 2, fallo) &&
             Preparo(existe, textos, primero("SELECT PROVEEDOR FROM OCCABEZA"), 2, fallo) &&
             Preparo(item, textos, primero("SELECT * FROM OCITEMS"), 3, fallo) &&
             Preparo(numeracion, textos, primero("SELECT FUNCION FROM TABLAS"), 1, fallo) &&
             Preparo(altaNumeracion, textos, primero("INSERT INTO TABLAS"), 2, fallo) &&
             Preparo(elevo, textos, primero("UPDATE TABLAS"), 3, fallo) &&
             Preparo(muevoItems, textos, primero("UPDATE OCITEMS SET NUMERO"), 3, fallo) &&
             Preparo(muevoCabeza, textos, primero("UPDATE OCCABEZA SET NUMERO"), 3, fallo);
        const QString numero = QStringLiteral("000100000001");
        ok = ok &&
             cabeza.preparo(textos, QStringLiteral("OCCABEZA"), db,
                            QStringLiteral("PROVEEDOR = ? AND NUMERO = ?"), {kProveedor, numero},
                            fallo) &&
             items.preparo(textos, QStringLiteral("OCITEMS"), db,
                           QStringLiteral("PROVEEDOR = ? AND NUMERO = ? AND ITEM = '001'"),
                           {kProveedor, numero}, fallo);
        // A statement of the program's that the baseline left out would make it look faster
        // than it is.
        const QStringList propios{bloqueo,
                                  transitorios.lastQuery(),
                                  existe.lastQuery(),
                                  item.lastQuery(),
                                  numeracion.lastQuery(),
                                  altaNumeracion.lastQuery(),
                                  elevo.lastQuery(),
                                  muevoItems.lastQuery(),
                                  muevoCabeza.lastQuery(),
                                  cabeza.insercion.lastQuery(),
                                  items.insercion.lastQuery()};
        for (const QString &t : std::as_const(textos))
            if (ok && !propios.contains(t)) {
                fallo = t + QStringLiteral(": a statement the baseline does not run");
                ok = false;
            }
        if (ok) {
            QSqlDatabase base = db;
            ok = planoComoElPrograma(*this, base);
        }
        if (!ok)
            std::fprintf(stderr, "%s\n", qPrintable(fallo));
    }
    QString bloqueo;
    QSqlQuery transitorios, existe, item, numeracion, altaNumeracion, elevo, muevoItems,
        muevoCabeza;
    Fila cabeza, items;
    QString fallo;
    bool ok = false;
};

// A read as the program's reads are made: bound, its answer read to the end; the first column
// of the last row it had, or nothing.
std::optional<QVariant> leo(QSqlQuery &q, const QVariantList &valores, QString &fallo)
{
    for (qsizetype k = 0; k < valores.size(); ++k)
        q.bindValue(static_cast<int>(k), valores[k]);
    if (!Corro(q, fallo))
        return std::nullopt;
    std::optional<QVariant> valor;
    while (q.next())
        valor = q.value(0);
    return valor;
}

bool ejecuto(QSqlQuery &q, const QVariantList &valores, QString &fallo, int filas = -1)
{
    for (qsizetype k = 0; k < valores.size(); ++k)
        q.bindValue(static_cast<int>(k), valores[k]);
    return Corro(q, fallo) && (filas < 0 || q.numRowsAffected() == filas);
}

// One order by hand, as the program writes it: the header under the next temporary number, each
// item in a commit of its own, then the counter raised and the order moved onto its number.
bool ordenPlana(SentenciasPlanas &s, QSqlDatabase &db)
{
    QString &f = s.fallo;
    // Dates and stamps go as the program's connection sends them to every engine.
    const QString alta =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString prefijo = Dialecto::PrefijoLike(OrdenesCompra::kSucursalTransitoria);
    QSqlQuery bloqueo(db);
    bool bien = db.transaction() && (s.bloqueo.isEmpty() || bloqueo.exec(s.bloqueo));
    // The supplier's temporary numbers read to the end, the highest kept, as the program does.
    qint64 mayor = 0;
    s.transitorios.bindValue(0, kProveedor);
    s.transitorios.bindValue(1, prefijo);
    bien = bien && Corro(s.transitorios, f);
    while (bien && s.transitorios.next())
        mayor = std::max(mayor, s.transitorios.value(0).toString().trimmed().mid(4).toLongLong());
    const QString temporal =
        OrdenesCompra::kSucursalTransitoria + QString::number(mayor + 1).rightJustified(8, u'0');
    bien = bien && !leo(s.existe, {kProveedor, temporal}, f);
    s.cabeza.pongo("NUMERO", temporal);
    s.cabeza.pongo("FECALTA", alta);
    bien = bien && s.cabeza.escribo(f) && db.commit();
    for (int i = 0; bien && i < kItems; ++i) {
        const QString item = itemDe(i);
        bien = db.transaction() && leo(s.existe, {kProveedor, temporal}, f) &&
               !leo(s.item, {kProveedor, temporal, item}, f);
        s.items.pongo("NUMERO", temporal);
        s.items.pongo("ITEM", item);
        s.items.pongo("ARTICULO", articuloDe(i));
        s.items.pongo("PRECIO", 10 + i);
        s.items.pongo("CANTPED", i + 1);
        s.items.pongo("BULTPED", i + 1);
        s.items.pongo("FECALTA", alta);
        bien = bien && s.items.escribo(f) && db.commit();
    }
    const QString clave = QStringLiteral("SI091OC0001X");
    std::optional<QVariant> funcion = leo(s.numeracion, {clave}, f);
    if (bien && !funcion) {
        bien = ejecuto(s.altaNumeracion, {clave, QString()}, f);
        funcion = leo(s.numeracion, {clave}, f);
    }
    bien = bien && funcion;
    if (!bien)
        return false;
    const QString leida = funcion->toString();
    const qint64 contador = leida.left(8).trimmed().toLongLong() + 1;
    const QString ocho = NumeracionSugerida::OchoCifras(contador);
    const QString nueva = Dialecto::SinBlancosFinales(
        RutinasPemrin::CompletoEspacios(leida, 100).replace(0, 8, ocho));
    const QString definitivo = QStringLiteral("0001") + ocho;
    return db.transaction() &&
           ejecuto(s.elevo, {nueva, clave, leida.isEmpty() ? QStringLiteral("") : leida}, f, 1) &&
           !leo(s.existe, {kProveedor, definitivo}, f) &&
           ejecuto(s.muevoItems, {definitivo, kProveedor, temporal}, f, kItems) &&
           ejecuto(s.muevoCabeza, {definitivo, kProveedor, temporal}, f, 1) && db.commit();
}

// The baseline's rows are its own doing: before it is timed, it writes an order beside the
// program's sample, and both hold the same header and items but for the number and the stamp.
bool planoComoElPrograma(SentenciasPlanas &s, QSqlDatabase &db)
{
    if (!ordenPlana(s, db)) {
        s.fallo = QStringLiteral("the compared order was not written: ") + s.fallo;
        return false;
    }
    const std::pair<const char *, QStringList> tablas[] = {{"OCCABEZA", s.cabeza.columnas},
                                                           {"OCITEMS", s.items.columnas}};
    for (const auto &[nombre, columnas] : tablas) {
        QStringList comparadas = columnas;
        comparadas.removeAll(QStringLiteral("NUMERO"));
        comparadas.removeAll(QStringLiteral("FECALTA"));
        const auto leo = [&, tabla = QLatin1String(nombre)](const char *numero) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(
                QStringLiteral("SELECT ") + comparadas.join(QLatin1Char(',')) +
                QStringLiteral(" FROM ") + tabla +
                QStringLiteral(" WHERE PROVEEDOR = ? AND NUMERO = ?") +
                (tabla == QLatin1String("OCITEMS") ? QStringLiteral(" ORDER BY ITEM") : QString()));
            q.addBindValue(kProveedor);
            q.addBindValue(QLatin1String(numero));
            QStringList filas;
            if (!q.exec())
                return QStringList{q.lastError().text()};
            while (q.next())
                filas << Contenido(q).join(QLatin1Char(';'));
            return filas;
        };
        const QStringList programa = leo("000100000001");
        const QStringList plano = leo("000100000002");
        if (programa.isEmpty() || programa != plano) {
            s.fallo = QStringLiteral("the baseline wrote other rows of ") + QLatin1String(nombre) +
                      QStringLiteral(" than the program: ") + plano.join(QLatin1Char('|')) +
                      QStringLiteral(" against ") + programa.join(QLatin1Char('|'));
            return false;
        }
    }
    return true;
}

bool corroPlano(SentenciasPlanas &s, QSqlDatabase &db)
{
    for (int o = 0; o < kOrdenes; ++o)
        if (!ordenPlana(s, db)) {
            std::fprintf(stderr, "%s\n", qPrintable(s.fallo));
            return false;
        }
    return true;
}

void Plano(benchmark::State &state)
{
    MidoPlano<SentenciasPlanas>(state, g_empresa, corroPlano);
}

} // namespace

BENCHMARK(Programa)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(Plano)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoConPlano(
        argc, argv,
        [](DialogosDePrueba &) {
            VentanasConfiguracion::Registro();
            VentanasCompras::Registro();
        },
        [](double programa, double plano) {
            std::printf("\n%d órdenes de %d items: programa %.1f órdenes/s, plano %.1f órdenes/s; "
                        "el programa tarda %.2f veces lo plano\n",
                        kOrdenes, kItems, kOrdenes * 1000.0 / programa, kOrdenes * 1000.0 / plano,
                        programa / plano);
        },
        [] { g_empresa.reset(); });
}
