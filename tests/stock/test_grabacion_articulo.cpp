// The article's save and unconditional deletion on SQLite and on PostgreSQL: the tables one
// save writes in one transaction, what a failing step leaves, the rules of prices, limits,
// supplier numbers and substitutes, and the notices of a deletion sent to a real SMTP server
// only once it is committed.

#include "ArchivoIni.h"
#include "AvisosDePrueba.h"
#include "ClsArticulo.h"
#include "ConexionQueFalla.h"
#include "EmpresaActual.h"
#include "FilasDeArticulo.h"
#include "GrabacionArticulo.h"
#include "ServidorSoapDePrueba.h"

#include <QJsonArray>

#include <climits>

namespace {

using GrabacionArticulo::Edicion;

// Each case fills the shared record and its tabs with `nuevo`, saves them with `Grabar` and
// compares the text of `estado`, so one string shows what every table of the save kept. The same
// cases run on each engine, so the expected texts must not depend on how an engine types its
// columns.
class GrabacionDeArticulos : public FilasDeArticulo
{
protected:
    void SetUp() override
    {
        FilasDeArticulo::SetUp();
        // A skip or fatal failure in the base only returns from the base's own SetUp; without this
        // check the lines below would use a connection that was never made.
        if (IsSkipped() || HasFatalFailure())
            return;
        // With two decimals a minimum of 1.23456 is stored as 1.23. The setting is global, so
        // TearDown puts it back to 0 for the cases that follow.
        DatosGenerales.DecimalCantidades = 2;
        articulo.setConexionActiva(*ConexionGestion);
    }
    void TearDown() override
    {
        DatosGenerales.DecimalCantidades = 0;
        // A case skipped for want of its server has no connection.
        if (ConexionGestion)
            ConexionGestion->NMOD.clear();
        FilasDeArticulo::TearDown();
    }
    // The tabs of an article: a price in two of three lists, limits in two deposits, a supplier
    // number.
    static Edicion tablas()
    {
        Edicion e;
        // List 02 has price 0 and so gets no row: only 01 with 100 and 03 with 7.5 are expected in
        // LISTAS.
        e.listas = {{QStringLiteral("01"), QStringLiteral("L"), QStringLiteral("S"), {}, 100, 0},
                    {QStringLiteral("02"), QStringLiteral("E"), QStringLiteral("N"), {}, 0, 0},
                    {QStringLiteral("03"), QStringLiteral("E"), QStringLiteral("N"), {}, 7.5, 0}};
        // Deposit 02 has a maximum of 50 but no minimum, and so gets no row.
        e.depositos = {{QStringLiteral("01"), 1.23456, 9}, {QStringLiteral("02"), 0, 50}};
        e.nrosProveedor = {QStringLiteral("xk-1")};
        return e;
    }
    // Fills the member `articulo` and returns only the tabs, so the two belong together: a second
    // call clears the record, and the first article must be saved before it.
    Edicion nuevo(const QString &numero)
    {
        articulo.Limpiar();
        articulo.setNUMERO(numero);
        articulo.setDESCRIP(QStringLiteral("TORNILLO"));
        Edicion e = tablas();
        e.nuevo = true;
        return e;
    }
    // A missing row and a NULL column both come back as a null QVariant, so a check for null alone
    // does not prove that the row exists.
    QVariant fila1(const QString &sentencia) { return ValorDe(*ConexionGestion, sentencia); }
    QString detallesAuditados(const QString &numero)
    {
        // ValorDe takes the first row only, so the descending sequence makes this the text of the
        // newest audit row.
        return ValorDe(*ConexionGestion,
                       QStringLiteral(
                           "SELECT DETALLES FROM AUDITA WHERE CLAVE = ? ORDER BY SECUENCIA DESC"),
                       {numero})
            .toString();
    }
    // What the four tables of a save hold of the article, and its audit rows.
    QString estado(const QString &numero)
    {
        // Rows are joined with commas, columns with colons and tables with bars, in the order of
        // the queries: "TORNILLO | 01:100,03:7.5 | 01:1.23:9 | XK-1 | AR:N". An article that left
        // nothing gives five empty parts, which is only the four separators.
        QStringList partes;
        for (const char *consulta :
             {"SELECT DESCRIP FROM ARTICULO WHERE NUMERO = ?",
              "SELECT LISTA, PRECIO FROM LISTAS WHERE ARTICULO = ? AND CLIENTE = '0' ORDER BY "
              "LISTA",
              "SELECT DEPOSITO, STKMINIMO, STKMAXIMO FROM DEPOSITOS WHERE ARTICULO = ? ORDER BY "
              "DEPOSITO",
              "SELECT PROVART FROM RARTPROV WHERE ARTICULO = ? ORDER BY PROVART",
              "SELECT MENU, OPERACION FROM AUDITA WHERE CLAVE = ? ORDER BY SECUENCIA"}) {
            Recordset rst = LecturaDe(*ConexionGestion, QString::fromLatin1(consulta), {numero});
            QStringList filas;
            for (; !rst.Eof(); rst.MoveNext()) {
                QStringList campos;
                for (int i = 0; i < rst.FieldCount(); ++i) {
                    const QVariant v = rst.Fields(i);
                    bool esNumero = false;
                    const double n = v.toDouble(&esNumero);
                    // Numbers are printed through a double, so 100 and 100.00 read the same on
                    // both engines. Text is left as text, or list "01" would turn into 1.
                    campos << (v.typeId() != QMetaType::QString && esNumero
                                   ? QString::number(n)
                                   : v.toString().trimmed());
                }
                filas << campos.join(QLatin1Char(':'));
            }
            partes << filas.join(QLatin1Char(','));
        }
        return partes.join(QStringLiteral(" | "));
    }
    ClsArticulo articulo;
};

TEST_P(GrabacionDeArticulos, UnAltaEscribeLasCuatroTablasYUnaAuditoriaYUnFalloEnDepositosNada)
{
    // Under "MEGO" the supplier number is expected in RARTPROV; the "GISP" case further down saves
    // the same tabs and expects that part empty.
    ConexionGestion->NMOD = QStringLiteral("MEGO");
    Edicion alta = nuevo(QStringLiteral("PRUEBA"));
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, alta));
    // Prices without one left out, a minimum rounded to the quantity decimals, a deposit with
    // only a maximum not kept, the supplier number in capitals.
    EXPECT_EQ(estado(QStringLiteral("PRUEBA")),
              QStringLiteral("TORNILLO | 01:100,03:7.5 | 01:1.23:9 | XK-1 | AR:N"));

    // A modification whose deposits fail: the article, its prices, limits and supplier numbers
    // stay as they were, nothing is audited, and the values typed are still in the record.
    Edicion e = tablas();
    // The record is read before it is changed: the audit text checked at the end names both the
    // value read and the new one.
    ASSERT_TRUE(articulo.Leer(QStringLiteral("PRUEBA")));
    articulo.setDESCRIP(QStringLiteral("CAMBIADA"));
    // All three tabs are marked as changed, so the prices are rewritten before the deposits are
    // reached. Those statements are part of the count that places the failure.
    e.listasModificadas = e.depositosModificados = e.extrasModificados = true;
    e.listas[0].precio = 200;
    e.depositos[0].minimo = 3;
    e.nrosProveedor = {QStringLiteral("XK-2")};
    const QString antes = estado(QStringLiteral("PRUEBA"));
    {
        // The update, the stamp, the prices' delete and two inserts, then the deposits.
        ConexionQueFalla falla(*ConexionGestion, 6);
        EXPECT_FALSE(GrabacionArticulo::Grabar(articulo, e));
        // Grabar could answer false for some other reason; this proves that the planned failure
        // was the one reached.
        ASSERT_TRUE(falla.fallo());
        // Stops the case before `at(5)` reads past the end of a shorter list. Index 5 is the sixth
        // statement, the one told to fail.
        ASSERT_GE(falla.sentencias().size(), 6);
        EXPECT_TRUE(falla.sentencias().at(5).contains(QStringLiteral("DEPOSITOS")))
            << falla.sentencias().join(QStringLiteral("\n")).toStdString();
    }
    EXPECT_EQ(estado(QStringLiteral("PRUEBA")), antes);
    // The record and the tabs keep what was typed, which is what lets the same two objects be
    // saved again below without reading or typing anything anew.
    EXPECT_EQ(articulo.DESCRIP(), QStringLiteral("CAMBIADA"));
    EXPECT_EQ(e.listas[0].precio, 200);

    // Saved again without the failure: everything, and the audit text of the change.
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
    // One AR:M, not two: the failed attempt left no audit row behind.
    EXPECT_EQ(estado(QStringLiteral("PRUEBA")),
              QStringLiteral("CAMBIADA | 01:200,03:7.5 | 01:3:9 | XK-2 | AR:N,AR:M"));
    // Only the article's own field is named; the changed price, limit and supplier number do not
    // appear in the text.
    EXPECT_EQ(detallesAuditados(QStringLiteral("PRUEBA")),
              QStringLiteral("DESCRIP = TORNILLO - CAMBIADA"));
}

TEST_P(GrabacionDeArticulos,
       UnCambioSoloDePreciosSellaLaModificacionYLaFechaTipeadaSeQuedaSinCambioDePrecio)
{
    Edicion e = nuevo(QStringLiteral("P-1"));
    e.listas[0].fecha = QStringLiteral("01/02/2020");
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
    // Grabar writes the date it used back into the tabs, over the one typed.
    EXPECT_EQ(e.listas[0].fecha, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))
        << "a new price is dated today";
    EXPECT_TRUE(fila1(QStringLiteral("SELECT FECMOD FROM ARTICULO WHERE NUMERO = 'P-1'")).isNull());

    ASSERT_TRUE(articulo.Leer(QStringLiteral("P-1")));
    e.nuevo = false;
    e.listasModificadas = true;
    // A price counts as changed when it differs from the one read. Making them equal first leaves
    // list 03 as the only change, 7.5 read against 8 typed.
    for (auto &l : e.listas)
        l.precioLeido = l.precio;
    e.listas[0].fecha = QStringLiteral("01/02/2020"); // same price, date typed
    e.listas[2].precio = 8;                           // new price, its date typed too
    e.listas[2].fecha = QStringLiteral("01/02/2020");
    ConexionGestion->AppUserLoggin = QStringLiteral("LUCIA");
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
    // No field of the article itself was changed, so this user can only come from the stamp that a
    // change of prices puts on the article.
    EXPECT_EQ(fila1(QStringLiteral("SELECT USRMOD FROM ARTICULO WHERE NUMERO = 'P-1'")).toString(),
              QStringLiteral("LUCIA"));
    EXPECT_FALSE(
        fila1(QStringLiteral("SELECT FECMOD FROM ARTICULO WHERE NUMERO = 'P-1'")).isNull());
    // The typed 01/02/2020 is day first, hence 1 February.
    EXPECT_EQ(fila1(QStringLiteral("SELECT FECULTACT FROM LISTAS WHERE ARTICULO = 'P-1' AND "
                                   "LISTA = '01'"))
                  .toDate(),
              QDate(2020, 2, 1));
    // The new price wins over the typed date: list 03 is dated today although 01/02/2020 was
    // given.
    EXPECT_EQ(fila1(QStringLiteral("SELECT FECULTACT FROM LISTAS WHERE ARTICULO = 'P-1' AND "
                                   "LISTA = '03'"))
                  .toDate(),
              QDate::currentDate());
}

TEST_P(GrabacionDeArticulos, LosNumerosDeProveedorSonUnicosEntreArticulos)
{
    ejecuto(QStringLiteral("INSERT INTO RARTPROV (ARTICULO,PROVART) VALUES ('OTRO','AB-1'),"
                           "('ESTE','CD-2')"));
    // The row answered counts from zero and includes blanks: CD-2 is 0, the empty one 1, ZZ 2 and
    // AB-1 3. CD-2 is passed over because it belongs to ESTE itself.
    const auto repetido = GrabacionArticulo::NrosProveedorControl(
        *ConexionGestion, QStringLiteral("ESTE"),
        {QStringLiteral("CD-2"), {}, QStringLiteral("ZZ"), QStringLiteral("AB-1")});
    ASSERT_TRUE(repetido.has_value());
    EXPECT_EQ(repetido->fila, 3);
    EXPECT_EQ(repetido->articulo, QStringLiteral("OTRO"));
    EXPECT_FALSE(
        GrabacionArticulo::NrosProveedorControl(*ConexionGestion, QStringLiteral("ESTE"),
                                                {QStringLiteral("CD-2"), QStringLiteral("CD-2")})
            .has_value())
        << "its own number, even twice, is no duplicate";
}

TEST_P(GrabacionDeArticulos, LosSustitutosSonReciprocosYLasFilasFueraDelGrupoQuedan)
{
    const auto filas = [this] {
        QStringList f;
        Recordset rst = LecturaDe(
            *ConexionGestion, QStringLiteral("SELECT ARTICULO || '>' || SUSTITUTO FROM SUSTITUTOS "
                                             "ORDER BY ARTICULO, SUSTITUTO"));
        for (; !rst.Eof(); rst.MoveNext())
            f << rst.Fields(0).toString();
        return f.join(QLatin1Char(' '));
    };
    // C and B already replace articles outside the group, and D too.
    ejecuto(QStringLiteral("INSERT INTO SUSTITUTOS (ARTICULO,SUSTITUTO) VALUES ('C','X'),"
                           "('B','Y'),('D','Z')"));
    // A, B and C become one group in which each replaces the other two, which makes six rows. The
    // three rows with X, Y and Z are not touched.
    ASSERT_TRUE(GrabacionArticulo::SustitutosGraba(*ConexionGestion, QStringLiteral("A"),
                                                   {QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(filas(), QStringLiteral("A>B A>C B>A B>C B>Y C>A C>B C>X D>Z"));
    // C leaves the group and D enters, so the four rows that tied C to A and B go while C>X stays.
    // The blank entry adds no row.
    ASSERT_TRUE(GrabacionArticulo::SustitutosGraba(*ConexionGestion, QStringLiteral("A"),
                                                   {QStringLiteral("B"), {}, QStringLiteral("D")}));
    EXPECT_EQ(filas(), QStringLiteral("A>B A>D B>A B>D B>Y C>X D>A D>B D>Z"));
    // An empty list dissolves the group, also between B and D, and leaves just the rows that were
    // there at the start.
    ASSERT_TRUE(GrabacionArticulo::SustitutosGraba(*ConexionGestion, QStringLiteral("A"), {}));
    EXPECT_EQ(filas(), QStringLiteral("B>Y C>X D>Z"));
}

TEST_P(GrabacionDeArticulos, ElFinalDeSeisCaracteresYElCodigoDeBarrasSeComparanComoValores)
{
    for (const char *n : {"AB123456", "CD000001"}) {
        Edicion e = nuevo(QString::fromLatin1(n));
        // Both articles carry the same bar code, so each is a possible match for the other.
        articulo.setCODBARRAS(QStringLiteral("7790%"));
        ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
    }
    // The blanks around the number are dropped and its last six characters, 123456, are compared
    // with the end of each article number.
    EXPECT_EQ(GrabacionArticulo::MismoFinal(*ConexionGestion, QStringLiteral(" 0000123456 ")),
              QStringLiteral("AB123456"));
    // A wildcard typed is a character like any other.
    EXPECT_FALSE(GrabacionArticulo::MismoFinal(*ConexionGestion, QStringLiteral("99_23456")));
    // Taken as a pattern, this would match any article, just as "_23456" above would match the end
    // of AB123456.
    EXPECT_FALSE(GrabacionArticulo::MismoFinal(*ConexionGestion, QStringLiteral("%")));
    // The last argument is the article being edited, which is left out of the search, so the
    // answer is the other one with that code.
    EXPECT_EQ(GrabacionArticulo::MismasBarras(*ConexionGestion, QStringLiteral("7790%"),
                                              QStringLiteral("AB123456")),
              QStringLiteral("CD000001"));
    EXPECT_FALSE(GrabacionArticulo::MismasBarras(*ConexionGestion, QStringLiteral("7790_"),
                                                 QStringLiteral("AB123456")));
}

class EliminacionIncondicional : public GrabacionDeArticulos
{
protected:
    void SetUp() override
    {
        GrabacionDeArticulos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The constructor inserts the mail server and the recipient of the event into TABLAS
        // through `ejecuto`, so the connection must already be open.
        m_avisos = std::make_unique<AvisosDePrueba>(
            QStringLiteral("STOCK"), QStringList{QStringLiteral("2010102")},
            QStringLiteral("jefe@otra.com"), [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(m_avisos->listo());
        for (const char *n : {"U-1", "U-2", "U-3"}) {
            Edicion e = nuevo(QString::fromLatin1(n));
            ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
            // A row in a second table for each article, so the cases can see that a deletion or
            // its undoing reaches beyond ARTICULO.
            fila(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), QString::fromLatin1(n));
        }
    }
    void TearDown() override
    {
        // Takes the mail transport and the logged-in user out of the globals before the fixture
        // below is torn down.
        m_avisos.reset();
        GrabacionDeArticulos::TearDown();
    }
    std::unique_ptr<AvisosDePrueba> m_avisos;
};

TEST_P(EliminacionIncondicional, TresArticulosConElSegundoFallandoNoEliminaNingunoNiAvisa)
{
    const QStringList tres{QStringLiteral("U-1"), QStringLiteral("U-2"), QStringLiteral("U-3")};
    {
        // The first article's twenty deletes and its audit row, then the second's fifth.
        ConexionQueFalla falla(*ConexionGestion, 26);
        EXPECT_FALSE(GrabacionArticulo::EliminarIncondicional(articulo, tres));
        ASSERT_TRUE(falla.fallo());
    }
    // U-1 had been deleted completely when U-2 failed; finding it here shows that all the articles
    // share one transaction.
    for (const QString &n : tres) {
        EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), n), 1);
        EXPECT_EQ(cuenta(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), n), 1);
    }
    EXPECT_TRUE(m_avisos->recibidos().isEmpty()) << "no notice of a deletion undone";

    ASSERT_TRUE(GrabacionArticulo::EliminarIncondicional(articulo, tres));
    for (const QString &n : tres)
        EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), n), 0);
    const QList<QJsonObject> r = m_avisos->recibidos();
    // Exactly one notice per article from the second attempt; it also keeps the loop below within
    // the list. The loop expects them in the order the articles were given.
    ASSERT_EQ(r.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i][QStringLiteral("para")].toArray(),
                  QJsonArray{QStringLiteral("jefe@otra.com")});
        EXPECT_TRUE(r[i][QStringLiteral("texto")].toString().contains(QStringLiteral("Articulo: ") +
                                                                      tres[i]))
            << r[i][QStringLiteral("texto")].toString().toStdString();
    }
}

// Installation "GISP": a new article of a brand flagged for it goes to the web service.
class GrabacionConServicioWeb : public GrabacionDeArticulos
{
protected:
    void SetUp() override
    {
        GrabacionDeArticulos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        servidor = std::make_unique<ServidorSoap>(base->carpeta(), false);
        ASSERT_FALSE(servidor->direccion().isEmpty());
        ApuntoAlServicio(base->carpeta(), servidor->direccion(), {QStringLiteral("WSARTICULOS")});
        // The flag is the 31st character of FUNCION, after thirty blanks, in the row of brand ZU.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401ZU','") +
                QString(30, QLatin1Char(' ')) + QStringLiteral("S')"));
        ConexionGestion->NMOD = QStringLiteral("GISP");
    }
    void TearDown() override
    {
        // The server was given the folder of `base`, so it goes before the fixtures below are torn
        // down.
        servidor.reset();
        qunsetenv("TMOX_INSTALACION");
        DirectorioEmpresaActual.clear();
        GrabacionDeArticulos::TearDown();
    }
    // The brand is set after `nuevo`, which clears the record.
    Edicion deLaMarca(const QString &numero)
    {
        Edicion e = nuevo(numero);
        articulo.setMARCA(QStringLiteral("ZU"));
        return e;
    }
    std::unique_ptr<ServidorSoap> servidor;
};

TEST_P(GrabacionConServicioWeb, ElServicioSabeDelArticuloUltimoYSuRechazoDeshaceElAlta)
{
    // A step of ours that fails: the service is never told.
    {
        Edicion e = deLaMarca(QStringLiteral("W-1"));
        ConexionQueFalla falla(*ConexionGestion, 5);
        EXPECT_FALSE(GrabacionArticulo::Grabar(articulo, e));
        ASSERT_TRUE(falla.fallo());
    }
    // The service cannot be rolled back like the database, so it must hear of the article only
    // after the save's own statements have succeeded.
    EXPECT_TRUE(servidor->pedidos().isEmpty()) << "no article sent that a later step undid";
    EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), QStringLiteral("W-1")),
              0);

    // The service refuses: nothing stays.
    servidor->respondo("Marca desconocida");
    Edicion e = deLaMarca(QStringLiteral("W-1"));
    EXPECT_FALSE(GrabacionArticulo::Grabar(articulo, e));
    // This single request is the refused one; the failed save before it sent none.
    ASSERT_EQ(servidor->pedidos().size(), 1);
    EXPECT_EQ(estado(QStringLiteral("W-1")), QStringLiteral(" |  |  |  | "));

    servidor->respondo({});
    e = deLaMarca(QStringLiteral("W-1"));
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
    // The requests add up over the case: one refused and one accepted.
    EXPECT_EQ(servidor->pedidos().size(), 2);
    // A single AR:N, since neither failed attempt left an audit row, and no supplier number under
    // "GISP".
    EXPECT_EQ(estado(QStringLiteral("W-1")),
              QStringLiteral("TORNILLO | 01:100,03:7.5 | 01:1.23:9 |  | AR:N"));
}

// A parameterized suite runs no case until it is instantiated, so a new fixture needs its own line
// here.
TMOX_MOTORES_DE_PRUEBA(GrabacionDeArticulos);
TMOX_MOTORES_DE_PRUEBA(GrabacionConServicioWeb);
TMOX_MOTORES_DE_PRUEBA(EliminacionIncondicional);

} // namespace
