// The price of an article in a list for a customer, a list's validity, the size curves, and the
// e-mail addresses, partners, next codes and own descriptions of customers and suppliers, on
// SQLite and on PostgreSQL.

#include "ClsDescripciones.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "Esquema.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselPrecios.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

using namespace RutinasDorsel;

// Runs the pricing, validity, size-curve, e-mail, partner, next-code and description routines
// against a live test database and compares what they return with the rows they were given. The
// base fixture brings the connection and the recorder of dialogs; this one resets the global
// DatosGenerales, adds the master tables the routines read and offers small insert helpers. Each
// test stores its rows first, then calls the routines and checks output arguments, dialogs shown
// and, where reads or writes matter, the SQL statements issued. DatosGenerales, ConexionGestion
// and dialogos are shared with the routines, so a setting such as NMOD acts on the calls that
// follow it.
class PreciosYPartes : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // Must come first: the lines below use ConexionGestion, and the tests insert into LISTAS,
        // TABLAS and ARTICULO, which are not in the list below and so have to exist once this call
        // is done.
        EmpresaDePrueba::SetUp();
        // A skip or fatal assertion inside the base SetUp only returns from that function, so it
        // has to be tested here before the connection is dereferenced.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The routines read this global. Without the reset, the NMOD or EstructuraArticulos set by
        // one test would reach the next.
        DatosGenerales = {};
        // The masters' columns these routines read, as the folders that own them describe them.
        using Esquema::De;
        using Esquema::Nombres;
        using Esquema::Texto;
        ASSERT_TRUE(Esquema::CreoTablasFaltantes(
            *ConexionGestion,
            {{QStringLiteral("CLIENTES"),
              {Texto("NUMERO", 7), Texto("RAZONSOC", 40), Texto("NUMCTACTE", 7)},
              Nombres({"NUMERO"}),
              {}},
             {QStringLiteral("PROVEEDO"), {Texto("NUMERO", 7), Texto("RAZONSOC", 40)}, {}, {}},
             {QStringLiteral("VENDEDOR"), {Texto("NUMERO", 3)}, Nombres({"NUMERO"}), {}},
             {QStringLiteral("EMAILSCLTE"),
              {Texto("CLIENTE", 7), Texto("TIPO", 2), Texto("EMAIL", 255)},
              Nombres({"CLIENTE", "TIPO"}),
              {}},
             {QStringLiteral("EMAILSPROV"),
              {Texto("PROVEEDOR", 7), Texto("TIPO", 2), Texto("EMAIL", 255)},
              Nombres({"PROVEEDOR", "TIPO"}),
              {}},
             {QStringLiteral("PROVPARSOC"),
              {Texto("PROVEEDOR", 7), Texto("INTEGRANTE", 7),
               De("PARTICIPACION", Esquema::Tipo::Doble)},
              Nombres({"PROVEEDOR", "INTEGRANTE"}),
              {}},
             ClsDescripciones::Tabla()}));
    }

    // GoogleTest calls TearDown even when SetUp skipped or failed, so what is done here must not
    // count on the tables having been created.
    void TearDown() override
    {
        DatosGenerales = {};
        EmpresaDePrueba::TearDown();
    }

    // An INSERT of the texts given, each through the connection's literal builder.
    void inserto(const QString &tabla, const QString &columnas, const QStringList &textos)
    {
        // Only the values are quoted; table and column names go in as written. The texts must
        // match the column list in number and order, because they are joined by position.
        QStringList valores;
        for (const QString &t : textos)
            valores << ConexionGestion->Comillas(t);
        ejecuto(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas +
                QStringLiteral(") VALUES (") + valores.join(QLatin1Char(',')) + QLatin1Char(')'));
    }

    // Adds a row for ART1 in list 01, the fixed pair of the first price test. Customer "0" is the
    // general row, which applies to whoever has no better one.
    void precio(const QString &cliente, double valor, double descuento)
    {
        ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,DESCTO) "
                               "VALUES ('ART1',") +
                ConexionGestion->Comillas(cliente) + QStringLiteral(",'01',") +
                QString::number(valor) + QLatin1Char(',') + QString::number(descuento) +
                QLatin1Char(')'));
    }

    // The holder goes to NUMCTACTE. It may be empty, or the customer's own number; the price tests
    // use both to show that neither leads to another customer's row.
    void cliente(const QString &numero, const QString &titular)
    {
        inserto(QStringLiteral("CLIENTES"), QStringLiteral("NUMERO,RAZONSOC,NUMCTACTE"),
                {numero, QStringLiteral("Cliente ") + numero, titular});
    }

    void tablas(const QString &clave, const QString &funcion)
    {
        inserto(QStringLiteral("TABLAS"), QStringLiteral("CLAVE,FUNCION"), {clave, funcion});
    }

    // The name matters to the partners test: members are saved without one and read back with the
    // RAZONSOC stored here.
    void proveedor(const QString &numero, const QString &nombre)
    {
        inserto(QStringLiteral("PROVEEDO"), QStringLiteral("NUMERO,RAZONSOC"), {numero, nombre});
    }
};

// C1 has its own price. C2 has no row and takes the 150 of its holder C1. C3 is its own holder
// without a row, so it falls to the general 200. C4 has a row with price 0, so the price is the
// general 200 while its own discount of 10 stands. C9 is no stored customer and still gets the
// general price.
TEST_P(PreciosYPartes, ElPrecioDelClienteDeSuTitularODeLaLista)
{
    cliente(QStringLiteral("C1"), QString());
    cliente(QStringLiteral("C2"), QStringLiteral("C1"));
    cliente(QStringLiteral("C3"), QStringLiteral("C3"));
    cliente(QStringLiteral("C4"), QString());
    precio(QStringLiteral("0"), 200, 5);
    precio(QStringLiteral("C1"), 150, 0);
    precio(QStringLiteral("C4"), 0, 10);

    struct Caso
    {
        const char *cliente, *cuenta;
        double precio, descuento;
    };
    // The caller's discount is 3 before each lookup; the customer's account holder read by the
    // lookup, or given by a caller that holds the customer's row.
    for (const bool conCuenta : {false, true})
        for (const Caso &c :
             {Caso{"C1", "", 150, 3}, Caso{"C2", "C1", 150, 3}, Caso{"C3", "C3", 200, 3},
              Caso{"C4", "", 200, 10}, Caso{"C9", "", 200, 3}}) {
            // Both are passed by reference. The -1 shows whether the price was written at all, and
            // the 3 survives when the row used gives no discount: C1's row has 0, so 3 is expected
            // back.
            double descuento = 3, valor = -1;
            // The article carries a trailing blank on purpose; it must still find the rows stored
            // as ART1.
            BuscoPrecioLista(QStringLiteral("ART1 "), QString::fromLatin1(c.cliente),
                             QStringLiteral("01"), descuento, valor,
                             conCuenta ? std::optional(QString::fromLatin1(c.cuenta))
                                       : std::nullopt);
            EXPECT_EQ(valor, c.precio) << c.cliente << conCuenta;
            EXPECT_EQ(descuento, c.descuento) << c.cliente << conCuenta;
        }

    // The general row's discount counts in one installation only.
    DatosGenerales.NMOD = QStringLiteral("VORP");
    // C3 has neither a row of its own nor another holder, so the general row answers. Its 5 now
    // replaces the caller's 3, which the same lookup kept in the loop above.
    double descuento = 3, valor = -1;
    BuscoPrecioLista(QStringLiteral("ART1"), QStringLiteral("C3"), QStringLiteral("01"), descuento,
                     valor);
    EXPECT_EQ(descuento, 5);

    // Prices and discounts with decimals read as stored, whatever the regional marks (the general
    // row gives its discount under this installation).
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,DESCTO) "
                           "VALUES ('ART3','0','01',2.5,12.5)"));
    // The discount still holds 5 from the lookup before, so 12.5 proves it was read from this row.
    BuscoPrecioLista(QStringLiteral("ART3"), QStringLiteral("C3"), QStringLiteral("01"), descuento,
                     valor);
    EXPECT_EQ(valor, 2.5);
    EXPECT_EQ(descuento, 12.5);

    // Nothing in the list: price 0.
    BuscoPrecioLista(QStringLiteral("ART2"), QStringLiteral("C1"), QStringLiteral("01"), descuento,
                     valor);
    EXPECT_EQ(valor, 0);
    // A code with an apostrophe is a value, not SQL.
    BuscoPrecioLista(QStringLiteral("ART1' OR '1'='1"), QStringLiteral("C1"), QStringLiteral("01"),
                     descuento, valor);
    // Spliced in as SQL, the condition would hold for other rows too and could bring a price such
    // as C1's 150.
    EXPECT_EQ(valor, 0);
}

// The rows of several articles and lists read at once answer each lookup as a read of that
// article alone does, the letters compared as the engine compares them; the account holder's
// rows are read only for a customer that has one and lacks a row of its own.
TEST_P(PreciosYPartes, LosPreciosDeVariosArticulosLeidosJuntos)
{
    cliente(QStringLiteral("C1"), QString());
    cliente(QStringLiteral("C2"), QStringLiteral("C1"));
    // Each row is article, list, customer, price, discount, the order of the INSERT below. C2 has
    // a row for ART1 with price 0, but none for ART2, so both ways of falling back are met by one
    // customer.
    const char *const filas[][5] = {
        {"ART1", "01", "0", "200", "5"}, {"ART1", "01", "C1", "150", "0"},
        {"ART1", "01", "C2", "0", "10"}, {"ART2", "01", "0", "80", "0"},
        {"ART2", "02", "0", "70", "0"},  {"ART2", "02", "C1", "60", "0"}};
    for (const auto &f : filas)
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO LISTAS (ARTICULO,LISTA,CLIENTE,PRECIO,DESCTO) VALUES "
                           "(?,?,?,?,?)"),
            {QLatin1String(f[0]), QLatin1String(f[1]), QLatin1String(f[2]),
             QString::fromLatin1(f[3]).toDouble(), QString::fromLatin1(f[4]).toDouble()}));
    struct Caso
    {
        const char *cliente, *cuenta; // the customer and its NUMCTACTE
        int lecturas;                 // of the list rows, the account holder not given
        // Price and discount (3 before each lookup) of ART1 in 01, ART2 in 01, ART2 in 02 (asked
        // as "art2"), ART3 in 01.
        std::array<std::pair<double, double>, 4> esperados;
    };
    // For ART1, C2's own row counts although its price is 0: the price comes from the general row,
    // 200, and not from holder C1's 150, with C2's discount of 10. For ART2 in 02 it has no row,
    // so the holder's 60 beats the general 70. In 01 there is only the general 80. ART3 has no
    // rows and gives 0.
    const Caso casos[] = {
        {"C1", "", 1, {{{150, 3}, {80, 3}, {60, 3}, {0, 3}}}},
        {"C2", "C1", 2, {{{200, 10}, {80, 3}, {60, 3}, {0, 3}}}},
        {"c2", "C1", 2, {{{200, 10}, {80, 3}, {60, 3}, {0, 3}}}},
        {"C9", "", 1, {{{200, 3}, {80, 3}, {70, 3}, {0, 3}}}},
    };
    // Same order as the four pairs in esperados, since one index walks both.
    const std::pair<const char *, const char *> buscados[] = {
        {"ART1", "01"}, {"ART2", "01"}, {"art2", "02"}, {"ART3", "01"}};
    int lecturas = 0;
    // Counts statements by their text, so the read of the customer's row for its holder is left
    // out. The empty optional reports no error, and the statement goes on to run.
    ConexionGestion->setInterceptor([&lecturas](const QString &sentencia) {
        if (sentencia.contains(QLatin1String(" FROM LISTAS ")))
            ++lecturas;
        return std::optional<QSqlError>();
    });
    for (const bool conCuenta : {false, true})
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.cliente) + (conCuenta ? " with its account" : ""));
            // Reset before the object is built, so a read made by its constructor would count as
            // well.
            lecturas = 0;
            PreciosDeListas precios(QString::fromLatin1(c.cliente),
                                    conCuenta ? std::optional(QString::fromLatin1(c.cuenta))
                                              : std::nullopt);
            // Codes and lists carry stray blanks here and are looked up without them. ART3 is
            // loaded although it has no rows: the absence is remembered too, so its lookup costs
            // no read.
            precios.Cargo({QStringLiteral("ART1 "), QStringLiteral("ART2"), QStringLiteral("ART3")},
                          {QStringLiteral("01"), QStringLiteral(" 02")});
            for (std::size_t i = 0; i < std::size(buscados); ++i) {
                double descuento = 3, valor = -1;
                precios.Busco(QLatin1String(buscados[i].first), QLatin1String(buscados[i].second),
                              descuento, valor);
                EXPECT_EQ(valor, c.esperados[i].first) << buscados[i].first << buscados[i].second;
                EXPECT_EQ(descuento, c.esperados[i].second)
                    << buscados[i].first << buscados[i].second;
            }
            // With the account given, one statement covers the customer, its holder and the
            // general rows. Without it, C2 needs a second one for the rows of C1.
            EXPECT_EQ(lecturas, conCuenta ? 1 : c.lecturas);
            // An article not read before is read then, alone.
            double descuento = 3, valor = -1;
            precios.Busco(QStringLiteral("ART4"), QStringLiteral("01"), descuento, valor);
            EXPECT_EQ(valor, 0);
            // One more read and not two, even for C2 when its account was not given: its total
            // goes from 2 to 3.
            EXPECT_EQ(lecturas, (conCuenta ? 1 : c.lecturas) + 1);
        }

    // More articles than one statement names are read in as many statements as it takes, the
    // first and the last of each found.
    QStringList muchos;
    // Codes run from X0000 to X1000, padded to four digits. The 1001 of them make three
    // statements, which fits blocks of 500, 500 and 1.
    for (int i = 0; i < 1001; ++i)
        muchos << QStringLiteral("X%1").arg(i, 4, 10, QLatin1Char('0'));
    // The articles at the edges of those blocks get a row, where an error of one in the splitting
    // would show. The price is i + 1, so that even X0000 has a price other than 0, the answer for
    // no row.
    for (const int i : {0, 499, 500, 1000})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO LISTAS (ARTICULO,LISTA,CLIENTE,PRECIO,DESCTO) VALUES "
                           "(?,'01','0',?,0)"),
            {muchos[i], i + 1}));
    lecturas = 0;
    // An account given as empty means there is no holder, so the count below is of the blocks
    // alone.
    PreciosDeListas precios(QStringLiteral("C1"), QString());
    precios.Cargo(muchos, {QStringLiteral("01")});
    EXPECT_EQ(lecturas, 3);
    for (const int i : {0, 1, 499, 500, 1000}) {
        double descuento = 0, valor = -1;
        precios.Busco(muchos[i], QStringLiteral("01"), descuento, valor);
        // X0001 was loaded but has no row, so it gives 0; X0499 gives 500 and X0500 gives 501.
        EXPECT_EQ(valor, i == 1 ? 0 : i + 1) << i;
    }
    EXPECT_EQ(lecturas, 3) << "every one of them read already";

    // A line without a list finds no row, its customer's own or its account holder's, and asks
    // nothing of the list rows for it.
    for (const char *cliente : {"C1", "C2"}) {
        SCOPED_TRACE(cliente);
        lecturas = 0;
        PreciosDeListas sinLista(QString::fromLatin1(cliente), std::nullopt);
        // ART1 is loaded with an empty list and ART2 is not loaded at all. Neither may cause a
        // read, and the discount stays at the caller's 3.
        sinLista.Cargo({QStringLiteral("ART1")}, {QString()});
        double descuento = 3, valor = -1;
        sinLista.Busco(QStringLiteral("ART1"), QString(), descuento, valor);
        sinLista.Busco(QStringLiteral("ART2"), QString(), descuento, valor);
        EXPECT_EQ(valor, 0);
        EXPECT_EQ(descuento, 3);
        EXPECT_EQ(lecturas, 0);
    }
    // The lambda refers to the local lecturas, so it is taken off the connection before that
    // variable goes out of scope.
    ConexionGestion->setInterceptor({});
}

TEST_P(PreciosYPartes, LaListaValeEntreSusFechasInclusive)
{
    // The dates sit at fixed places in the text: the start at offset 20 and the end at offset 30,
    // each as day, month and year in eight digits, with two blanks between them.
    const QString funcion = QString(20, u' ') + QStringLiteral("10032026  31032026");
    tablas(QStringLiteral("SI20101"), funcion);
    // This text ends before offset 20, so the list has no dates and is valid on any day.
    tablas(QStringLiteral("SI20102"), QStringLiteral("Lista sin fechas"));
    struct Caso
    {
        const char *lista;
        QDate fecha;
        bool vale;
        const char *mensaje;
    };
    // The first and last day pass, while the day before and the day after fail with different
    // messages. List 03 has no row in TABLAS, which is refused as well and not taken as a list
    // without dates.
    for (const Caso &c :
         {Caso{"01", QDate(2026, 3, 10), true, nullptr},
          Caso{"01", QDate(2026, 3, 31), true, nullptr},
          Caso{"01", QDate(2026, 3, 9), false, "La Lista de Precios 01 aun no Entro en Vigencia."},
          Caso{"01", QDate(2026, 4, 1), false, "La Lista de Precios 01 ya no esta en Vigencia."},
          Caso{"02", QDate(2030, 1, 1), true, nullptr},
          Caso{"03", QDate(2026, 3, 15), false, "Lista de Precios 03 Inexistente."}}) {
        // Forgets the dialogs of the case before, so the count of one below belongs to this case.
        dialogos.olvido();
        EXPECT_EQ(ControloVigenciaLista(QString::fromLatin1(c.lista), c.fecha), c.vale)
            << c.lista << " " << c.fecha.toString().toStdString();
        if (!c.mensaje) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromLatin1(c.mensaje));
        EXPECT_EQ(dialogos.mostrados().first().titulo,
                  QStringLiteral("Control Vigencia Lista de Precios"));
    }
}

TEST_P(PreciosYPartes, LasCurvasDeTallesHastaCincuentaYLaDeUnArticulo)
{
    // Two curves more than the limit of 50. The code is padded to five characters before the final
    // "1", so the first key is "SI191C01  1", with the text T001.
    for (int i = 1; i <= 52; ++i) {
        const QString codigo = QStringLiteral("C") + QString::number(i).rightJustified(2, u'0');
        tablas(QStringLiteral("SI191") + codigo.leftJustified(5) + QStringLiteral("1"),
               QStringLiteral("T") + QString::number(i).rightJustified(3, u'0'));
        // The curve's name row is no curve.
        tablas(QStringLiteral("SI191") + codigo, QStringLiteral("Curva ") + codigo);
    }
    int cantidad = -1;
    QStringList curvas;
    CargoCurvasTalles(true, cantidad, curvas);
    EXPECT_EQ(cantidad, 50);
    // Position 0 is not a curve: they start at 1, which makes 51 entries for 50 curves. Each text
    // is padded to 60 characters, so comparisons need the same padding.
    ASSERT_EQ(curvas.size(), kMaximoCurvasTalles + 1);
    EXPECT_EQ(curvas.at(1), QStringLiteral("T001").leftJustified(60));
    EXPECT_EQ(curvas.at(50), QStringLiteral("T050").leftJustified(60));
    // Going over the limit does not fail the load: the first 50 curves are kept and the user is
    // told once, however many are left over.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("La cantidad de códigos de talles excede el límite de 50 elementos."));

    // The result is the position in curvas, counted from 1. A code that is not found, or an empty
    // one, gives -1.
    EXPECT_EQ(BuscoCurvaTalles(true, curvas, QStringLiteral("C07")), 7);
    EXPECT_EQ(BuscoCurvaTalles(true, curvas, QStringLiteral("C52")), -1); // not loaded
    EXPECT_EQ(BuscoCurvaTalles(true, curvas, QString()), -1);
    // With the first argument false the answer is 0 even for a code that was loaded, which keeps
    // it apart from the -1 of a code not found.
    EXPECT_EQ(BuscoCurvaTalles(false, curvas, QStringLiteral("C07")), 0);

    CargoCurvasTalles(false, cantidad, curvas);
    // The count was 50 after the load above, so the 0 shows that it is written in this case too.
    EXPECT_EQ(cantidad, 0);
}

TEST_P(PreciosYPartes, LosMailsPorPropositoSeGrabanUnaVezYSeLeenEnUnaLinea)
{
    // Each row is a purpose and its addresses. Of these five rows only the first FE and PD are to
    // be stored; each of the others breaks one rule.
    GrillaMails grilla;
    grilla[0] = {QStringLiteral("FE"), QStringLiteral("a@x.com\r\nb@x.com")};
    grilla[1] = {QStringLiteral("FE"), QStringLiteral("otro@x.com")}; // repeated purpose
    grilla[2] = {QString(), QStringLiteral("huerfano@x.com")};        // no purpose
    grilla[3] = {QStringLiteral("CO"), QStringLiteral("  ")};         // no address
    grilla[4] = {QStringLiteral(" PD "), QStringLiteral("pedidos@x.com")};
    // The same number 100 serves as customer and as supplier, and the two kinds go to separate
    // tables.
    for (const char *tipo : {"C", "P"}) {
        // Holds the state of the stored rows from one save to the next. The second save has to get
        // the same object to know what is already there.
        FilasHijas filas = FilasMailsCliProv(QString::fromLatin1(tipo));
        ASSERT_TRUE(GraboMailsCliProv(QStringLiteral("100"), grilla, filas));
        // A second save of the same grid writes nothing more.
        ASSERT_TRUE(GraboMailsCliProv(QStringLiteral("100"), grilla, filas));
        GrillaMails leida;
        FilasHijas leidas = FilasMailsCliProv(QString::fromLatin1(tipo));
        LeoMailsCliProv(QStringLiteral("100"), leida, leidas);
        // The line break between the addresses comes back as a semicolon, the purpose " PD " comes
        // back trimmed, and the rows close up: PD was in row 4 of the grid and is read into row 1.
        EXPECT_EQ(leida[0][0], QStringLiteral("FE")) << tipo;
        EXPECT_EQ(leida[0][1], QStringLiteral("a@x.com;b@x.com")) << tipo;
        EXPECT_EQ(leida[1][0], QStringLiteral("PD")) << tipo;
        EXPECT_EQ(leida[1][1], QStringLiteral("pedidos@x.com")) << tipo;
        EXPECT_TRUE(leida[2][0].isEmpty()) << tipo;
    }
    // Two rows per table after two saves each, so the second save duplicated nothing.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("EMAILSCLTE")), 2);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("EMAILSPROV")), 2);
}

TEST_P(PreciosYPartes, LosIntegrantesSeGuardanTodosYSinParticipacionNoQuedan)
{
    // Each member is code, name and share, all as text. The name is left empty here because
    // reading takes it from the supplier's row.
    IntegrantesSociedad integrantes;
    for (int i = 1; i <= 25; ++i) {
        const QString codigo = QStringLiteral("P") + QString::number(i).rightJustified(2, u'0');
        proveedor(codigo, QStringLiteral("Socio ") + QString::number(i));
        integrantes.append({codigo, QString(), QString::number(i)});
    }
    integrantes[2][2] = QStringLiteral("0");                         // P03: no share
    integrantes[3][2] = QStringLiteral("33,33");                     // as the grid writes it
    integrantes.append({QString(), QString(), QStringLiteral("5")}); // no member
    proveedor(QStringLiteral("S1"), QStringLiteral("Sociedad"));
    FilasHijas grabadas = FilasIntegrantesSociedad();
    // Of the 26 rows given, P03 without a share and the row without a member are dropped, which
    // leaves 24.
    ASSERT_TRUE(GraboIntegrantesSociedad(QStringLiteral("S1"), integrantes, grabadas));

    IntegrantesSociedad leidos;
    FilasHijas filas = FilasIntegrantesSociedad();
    LeoIntegrantesSociedad(QStringLiteral("S1"), leidos, filas);
    ASSERT_EQ(leidos.size(), 24);
    EXPECT_EQ(leidos.first(),
              (std::array<QString, 3>{QStringLiteral("P01"), QStringLiteral("Socio 1"),
                                      QStringLiteral("1")}));
    // P04 moves up to index 2, the place P03 had in the list that was saved.
    EXPECT_EQ(leidos.at(2)[0], QStringLiteral("P04"));
    EXPECT_EQ(leidos.at(2)[2], QStringLiteral("33,33")) << "a share with decimals reads as stored";
    EXPECT_EQ(leidos.last()[0], QStringLiteral("P25"));

    // Read and written back as they are, the 24 stay and nothing is written.
    {
        // Collects the statements issued while it is in place, so a needless write shows up in the
        // failure message. The inner block ends its life before the count below uses the
        // connection.
        ConexionQueFalla ninguna(*ConexionGestion, 1);
        // The filas filled by the read goes with leidos: saving compares against it, and that is
        // how unchanged members cause no statement.
        ASSERT_TRUE(GraboIntegrantesSociedad(QStringLiteral("S1"), leidos, filas));
        EXPECT_TRUE(ninguna.sentencias().isEmpty())
            << ninguna.sentencias().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("PROVPARSOC")), 24);
}

TEST_P(PreciosYPartes, ElProximoCodigoSigueAlMayorDelPrefijoYNoDaVuelta)
{
    // Under this structure the last level has four digits, so 010010025 is the prefix 01001
    // followed by 0025.
    DatosGenerales.EstructuraArticulos = QStringLiteral("3234");
    for (const char *numero : {"010010025", "010010009", "010020999", "029999999"})
        inserto(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"),
                {QString::fromLatin1(numero)});
    // The highest number counts and not the last one stored: 0009 went in after 0025, and the
    // proposal is 0026.
    EXPECT_EQ(PropongoProximoCodigo(QStringLiteral("A"), QStringLiteral("01001")),
              QStringLiteral("010010026"));
    // With a second prefix the search covers the range from 01001 to 01002. The highest code in it
    // is 010020999, and 0999 plus one fills the level as 1000.
    EXPECT_EQ(PropongoProximoCodigo(QStringLiteral("A"), QStringLiteral("01001"),
                                    QStringLiteral("01002")),
              QStringLiteral("010021000"));
    // No article has this prefix, so numbering starts at 0001.
    EXPECT_EQ(PropongoProximoCodigo(QStringLiteral("A"), QStringLiteral("01003")),
              QStringLiteral("010030001"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // The last level at its highest value: no code is proposed.
    EXPECT_TRUE(PropongoProximoCodigo(QStringLiteral("A"), QStringLiteral("02999")).isEmpty());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("No quedan códigos libres después de 029999999."));

    // A "_" of the prefix is no wildcard.
    inserto(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), {QStringLiteral("01X015000")});
    // As a wildcard, the "_" would match 01X015000 and the proposal would end in 5001 and not in
    // 0001.
    EXPECT_EQ(PropongoProximoCodigo(QStringLiteral("A"), QStringLiteral("01_01")),
              QStringLiteral("01_010001"));

    // Sellers: one level of three digits.
    inserto(QStringLiteral("VENDEDOR"), QStringLiteral("NUMERO"), {QStringLiteral("007")});
    // An empty prefix is valid when the code has a single level; the leading zeros are kept.
    EXPECT_EQ(PropongoProximoCodigo(QStringLiteral("V"), QString()), QStringLiteral("008"));
}

TEST_P(PreciosYPartes, LaDescripcionPropiaDelClienteOLaGeneralDelArticulo)
{
    inserto(
        QStringLiteral("DESCRIPCIONES"), QStringLiteral("ARTICULO,TIPO,CLIPROV,NUMERO,DESCRIPCION"),
        {QStringLiteral("ART1"), QStringLiteral("C"), QStringLiteral("C1"), QStringLiteral("SU-77"),
         QStringLiteral("Renglon uno\r\nRenglon dos\r\nRenglon tres")});
    // Customer "0" marks the general description. Its own number is left empty, which matters for
    // the second lookup below.
    inserto(QStringLiteral("DESCRIPCIONES"),
            QStringLiteral("ARTICULO,TIPO,CLIPROV,NUMERO,DESCRIPCION"),
            {QStringLiteral("ART1"), QStringLiteral("C"), QStringLiteral("0"), QString(),
             QStringLiteral("General")});
    // Entry 1 is the article's code and entry 2 its description; the routine writes its results
    // from entry 38 on. It changes the list in place, so each lookup starts from a fresh one.
    const auto etiquetas = [] {
        QStringList e(50);
        e[1] = QStringLiteral("ART1");
        e[2] = QStringLiteral("Tornillo");
        return e;
    };

    QStringList e = etiquetas();
    CargoDescripcionCliProv(e, QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("C1"));
    // Entry 38 takes the customer's number for the article, and the stored text is split at its
    // line breaks into entries 39 to 41.
    EXPECT_EQ(e.mid(38, 4),
              QStringList({QStringLiteral("SU-77"), QStringLiteral("Renglon uno"),
                           QStringLiteral("Renglon dos"), QStringLiteral("Renglon tres")}));
    e = etiquetas();
    CargoDescripcionCliProv(e, QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("C2"));
    // C2 has no row, so the general text is used. That row has no number, and the article's own
    // code fills entry 38.
    EXPECT_EQ(e.mid(38, 2), QStringList({QStringLiteral("ART1"), QStringLiteral("General")}));
    // No description of type P is stored, so the article's own code and description are expected
    // whether the second argument is N or S.
    for (const char *usar : {"N", "S"}) {
        e = etiquetas();
        CargoDescripcionCliProv(e, QString::fromLatin1(usar), QStringLiteral("P"),
                                QStringLiteral("C1"));
        EXPECT_EQ(e.mid(38, 2), QStringList({QStringLiteral("ART1"), QStringLiteral("Tornillo")}))
            << usar;
    }
}

// TEST_P only registers the bodies; GoogleTest runs them once a set of parameters is instantiated
// for the fixture.
TMOX_MOTORES_DE_PRUEBA(PreciosYPartes);

} // namespace
