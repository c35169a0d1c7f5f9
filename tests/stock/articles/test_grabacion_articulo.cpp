// The article's save and unconditional deletion on SQLite and on PostgreSQL: the tables one
// save writes in one transaction, what a failing step leaves, the rules of prices, limits,
// supplier numbers and substitutes, and the notices of a deletion sent to a real SMTP server
// only once it is committed.

#include "ArchivoIni.h"
#include "AvisosDePrueba.h"
#include "ClsArticulo.h"
#include "ConexionQueFalla.h"
#include "DosPuestos.h"
#include "EmpresaActual.h"
#include "FichasArticulo.h"
#include "FilasDeArticulo.h"
#include "GrabacionArticulo.h"
#include "ServidorSoapDePrueba.h"

#include <QJsonArray>

#include <climits>

namespace {

using GrabacionArticulo::Edicion;

// Fixture of the saves. A case builds an Edicion, new with nuevo() or read back with leoFichas(),
// saves it with Grabar() and compares the tables as one text from estado() or sustitutos().
// ConexionGestion and DatosGenerales are globals shared with the code being exercised, so
// TearDown() resets what the cases change in them.
class GrabacionDeArticulos : public FilasDeArticulo
{
protected:
    // Every substitute row, "ARTICULO>SUSTITUTO" in order.
    QString sustitutos() const
    {
        // One text for the whole table lets a case check both directions of a pair, and the rows
        // that must not be touched, in a single comparison.
        QStringList f;
        Recordset rst = LecturaDe(
            *ConexionGestion, QStringLiteral("SELECT ARTICULO || '>' || SUSTITUTO FROM SUSTITUTOS "
                                             "ORDER BY ARTICULO, SUSTITUTO"));
        for (; !rst.Eof(); rst.MoveNext())
            f << rst.Fields(0).toString();
        return f.join(QLatin1Char(' '));
    }
    void SetUp() override
    {
        // A skip or a fatal failure in the base returns from the base's SetUp() alone, so it is
        // asked for here before ConexionGestion is dereferenced.
        FilasDeArticulo::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Two decimals for quantities: the minimum 1.23456 of tablas() is stored as 1.23.
        DatosGenerales.DecimalCantidades = 2;
        articulo.setConexionActiva(*ConexionGestion);
    }
    void TearDown() override
    {
        // DatosGenerales outlives the case, so the decimals go back to 0 for whatever runs next in
        // the process.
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
        // Sets none of the flags listasModificadas, depositosModificados and extrasModificados. A
        // new article is saved with its tabs without them; a case that modifies turns them on
        // itself.
        Edicion e;
        // The prices are 100, 0 and 7.5. A 0 counts as no price, so a new article gets rows for
        // lists 01 and 03 and none for 02.
        e.listas = {{QStringLiteral("01"), QStringLiteral("L"), QStringLiteral("S"), {}, 100, 0},
                    {QStringLiteral("02"), QStringLiteral("E"), QStringLiteral("N"), {}, 0, 0},
                    {QStringLiteral("03"), QStringLiteral("E"), QStringLiteral("N"), {}, 7.5, 0}};
        // Minimum, then maximum. Deposit 01 has both and is stored; deposit 02 has a maximum of 50
        // without a minimum and gets no row.
        e.depositos = {{QStringLiteral("01"), 1.23456, 9}, {QStringLiteral("02"), 0, 50}};
        e.nrosProveedor = {QStringLiteral("xk-1")};
        return e;
    }
    Edicion nuevo(const QString &numero)
    {
        // The member is reused within a case, so it is emptied first; a barcode or brand left from
        // an earlier article would otherwise be saved with the new one. Further fields go in after
        // this call, as deLaMarca() does.
        articulo.Limpiar();
        articulo.setNUMERO(numero);
        articulo.setDESCRIP(QStringLiteral("TORNILLO"));
        Edicion e = tablas();
        e.nuevo = true;
        return e;
    }
    // The tabs read as the window reads them to modify the article.
    static void leoFichas(const QString &numero, Edicion &e)
    {
        // Each load fills what the window edits and, beside it, a copy of what was read. The save
        // needs that copy to tell this workstation's changes from another's, so this belongs at
        // the opening of the article, not just before saving.
        FichasArticulo::ListasCarga(*ConexionGestion, numero, e.listas, e.listasLeidas);
        FichasArticulo::DepositosCarga(*ConexionGestion, numero, e.depositos, {},
                                       &e.depositosLeidos);
        e.nrosProveedor =
            FichasArticulo::NrosProveedorCarga(*ConexionGestion, numero, e.nrosProveedorLeidos);
    }
    // Finding no row gives a null value, on which hay() further down relies.
    QVariant fila1(const QString &sentencia) { return ValorDe(*ConexionGestion, sentencia); }
    QString detallesAuditados(const QString &numero)
    {
        // The highest SECUENCIA comes first, so the value taken is that of the newest audit row.
        return ValorDe(*ConexionGestion,
                       QStringLiteral(
                           "SELECT DETALLES FROM AUDITA WHERE CLAVE = ? ORDER BY SECUENCIA DESC"),
                       {numero})
            .toString();
    }
    // What the four tables of a save hold of the article, and its audit rows.
    QString estado(const QString &numero)
    {
        // Five parts in fixed order: description, prices, limits, supplier numbers, audit. A part
        // without rows stays as an empty text so the others keep their place; an article with
        // nothing stored gives just the four separators.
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
                    // A code read as a string keeps its zeros, so list 01 does not become 1.
                    // Numbers of other types go through QString::number(), which writes 7.50 as
                    // 7.5 and keeps six significant digits.
                    const QVariant v = rst.Fields(i);
                    bool esNumero = false;
                    const double n = v.toDouble(&esNumero);
                    campos << (v.typeId() != QMetaType::QString && esNumero
                                   ? QString::number(n)
                                   : v.toString().trimmed());
                }
                // Fields are joined by colons and rows by commas: deposit 01 with limits 1.23 and
                // 9 reads 01:1.23:9.
                filas << campos.join(QLatin1Char(':'));
            }
            partes << filas.join(QLatin1Char(','));
        }
        return partes.join(QStringLiteral(" | "));
    }
    // The record this workstation edits; where a case has a second one, that one gets a
    // ClsArticulo of its own.
    ClsArticulo articulo;
};

TEST_P(GrabacionDeArticulos, UnAltaEscribeLasCuatroTablasYUnaAuditoriaYUnFalloEnDepositosNada)
{
    // Under this code the save writes the supplier numbers. Under GISP, in the web service case,
    // the same tab leaves RARTPROV without rows.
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
    // A modification starts from the stored article: Leer() gives the record the old values that
    // the audit text sets against the new ones.
    ASSERT_TRUE(articulo.Leer(QStringLiteral("PRUEBA")));
    leoFichas(QStringLiteral("PRUEBA"), e);
    articulo.setDESCRIP(QStringLiteral("CAMBIADA"));
    // With the three tabs flagged, the failure comes after a price was written and before the
    // supplier numbers are reached.
    e.listasModificadas = e.depositosModificados = e.extrasModificados = true;
    e.listas[0].precio = 200;
    e.depositos[0].minimo = 3;
    e.nrosProveedor = {QStringLiteral("XK-2")};
    const QString antes = estado(QStringLiteral("PRUEBA"));
    {
        // The update, the stamp, the changed price, then the deposit limit changed.
        ConexionQueFalla falla(*ConexionGestion, 4);
        // The fault lasts as long as falla does; past this block the same save goes through.
        EXPECT_FALSE(GrabacionArticulo::Grabar(articulo, e));
        // Without this, a save refused for some other reason would pass as the failure wanted
        // here.
        ASSERT_TRUE(falla.fallo());
        ASSERT_GE(falla.sentencias().size(), 4);
        EXPECT_TRUE(falla.sentencias().at(3).contains(QStringLiteral("DEPOSITOS")))
            << falla.sentencias().join(QStringLiteral("\n")).toStdString();
    }
    EXPECT_EQ(estado(QStringLiteral("PRUEBA")), antes);
    // The rollback reaches the database alone. The record and the Edicion keep what was typed,
    // which lets the same objects be saved again below.
    EXPECT_EQ(articulo.DESCRIP(), QStringLiteral("CAMBIADA"));
    EXPECT_EQ(e.listas[0].precio, 200);

    // Saved again without the failure: everything, and the audit text of the change.
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
    // List 01 goes from 100 to 200, the minimum from 1.23 to 3 with its maximum of 9 kept, and
    // XK-2 replaces XK-1. A single AR:M shows that the failed attempt left no audit row.
    EXPECT_EQ(estado(QStringLiteral("PRUEBA")),
              QStringLiteral("CAMBIADA | 01:200,03:7.5 | 01:3:9 | XK-2 | AR:N,AR:M"));
    // The old value is still TORNILLO, so the failed save did not take CAMBIADA for the stored
    // description. The prices and limits that changed too are not in this text.
    EXPECT_EQ(detallesAuditados(QStringLiteral("PRUEBA")),
              QStringLiteral("DESCRIP = TORNILLO - CAMBIADA"));
}

TEST_P(GrabacionDeArticulos,
       UnCambioSoloDePreciosSellaLaModificacionYLaFechaTipeadaSeQuedaSinCambioDePrecio)
{
    Edicion e = nuevo(QStringLiteral("P-1"));
    // An old date typed beside a new price, to see it replaced. The save writes the date it used
    // back into the Edicion, where it is read next.
    e.listas[0].fecha = QStringLiteral("01/02/2020");
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
    EXPECT_EQ(e.listas[0].fecha, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))
        << "a new price is dated today";
    // FECMOD is stamped by a modification, so a new article has none yet.
    EXPECT_TRUE(fila1(QStringLiteral("SELECT FECMOD FROM ARTICULO WHERE NUMERO = 'P-1'")).isNull());

    ASSERT_TRUE(articulo.Leer(QStringLiteral("P-1")));
    // The same Edicion turns from new into a modification with the lists as the one flagged tab,
    // so the stamp checked below has to come from the prices.
    e.nuevo = false;
    e.listasModificadas = true;
    // The tabs are not read again here, so each price is marked by hand as the one read. List 01
    // then counts as unchanged (100 against 100) and list 03 as changed (8 against 7.5).
    for (auto &l : e.listas)
        l.precioLeido = l.precio;
    e.listas[0].fecha = QStringLiteral("01/02/2020"); // same price, date typed
    e.listas[2].precio = 8;                           // new price, its date typed too
    e.listas[2].fecha = QStringLiteral("01/02/2020");
    // Set after the article was created, so LUCIA in USRMOD has to come from the modification.
    ConexionGestion->AppUserLoggin = QStringLiteral("LUCIA");
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
    EXPECT_EQ(fila1(QStringLiteral("SELECT USRMOD FROM ARTICULO WHERE NUMERO = 'P-1'")).toString(),
              QStringLiteral("LUCIA"));
    EXPECT_FALSE(
        fila1(QStringLiteral("SELECT FECMOD FROM ARTICULO WHERE NUMERO = 'P-1'")).isNull());
    // List 01 kept its price, so the typed date is stored: 01/02/2020, day first, is 1 February.
    EXPECT_EQ(fila1(QStringLiteral("SELECT FECULTACT FROM LISTAS WHERE ARTICULO = 'P-1' AND "
                                   "LISTA = '01'"))
                  .toDate(),
              QDate(2020, 2, 1));
    // List 03 went from 7.5 to 8, and a change of price puts today's date over the typed one.
    EXPECT_EQ(fila1(QStringLiteral("SELECT FECULTACT FROM LISTAS WHERE ARTICULO = 'P-1' AND "
                                   "LISTA = '03'"))
                  .toDate(),
              QDate::currentDate());
}

// Two workstations modify the article at once, each as its window does: one's price or limit
// is never put back by the other's save of another list or deposit; a price both changed is
// refused to the second, naming the article, with nothing written and its typing kept.
TEST_P(GrabacionDeArticulos, UnPrecioQueOtroPuestoCambioMientrasTantoSeConserva)
{
    ConexionGestion->NMOD = QStringLiteral("MEGO");
    Edicion alta = nuevo(QStringLiteral("P-2"));
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, alta));
    // A second connection to the same database. What runs inside otro.actuo() works as the other
    // workstation, through the same global ConexionGestion.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    ClsArticulo suyo;
    Edicion mia = tablas();
    Edicion suya = tablas();
    // The connection is looked up at the call, so the record belongs to the workstation under
    // which this runs.
    const auto abro = [](ClsArticulo &a, Edicion &e) {
        a.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(a.Leer(QStringLiteral("P-2")));
        leoFichas(QStringLiteral("P-2"), e);
        e.listasModificadas = e.depositosModificados = true;
    };
    // Both open before either saves, so the two start from the same values: 100 and 7.5 in the
    // lists, 1.23 and 9 in deposit 01.
    abro(articulo, mia);
    otro.actuo([&] { abro(suyo, suya); });

    suya.listas[2].precio = 9;    // list 03
    // Deposit 02 has no row yet, so leoFichas() left its maximum at 0 and not at the 50 of
    // tablas(). With a minimum it is now stored, as 02:4:0.
    suya.depositos[1].minimo = 4; // deposit 02
    otro.actuo([&] { ASSERT_TRUE(GrabacionArticulo::Grabar(suyo, suya)); });
    mia.listas[0].precio = 110;   // list 01
    mia.depositos[0].maximo = 12; // deposit 01
    // mia still holds 7.5 for list 03 and no minimum for deposit 02, as read before the other
    // save. What was not changed here is not written, so the other's 9 and 4 stay beside this
    // one's 110 and 12.
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, mia));
    // The article with its prices, limits and supplier numbers, the audit aside.
    const auto tablasDe = [this] { return estado(QStringLiteral("P-2")).section(" | ", 0, 3); };
    EXPECT_EQ(tablasDe(), QStringLiteral("TORNILLO | 01:110,03:9 | 01:1.23:12,02:4:0 | XK-1"));

    // Both open again, now with 110 in list 01, to change that same price.
    abro(articulo, mia);
    otro.actuo([&] { abro(suyo, suya); });
    suya.listas[0].precio = 120;
    otro.actuo([&] { ASSERT_TRUE(GrabacionArticulo::Grabar(suyo, suya)); });
    mia.listas[0].precio = 130;
    articulo.setDESCRIP(QStringLiteral("TUERCA"));
    // The answer is prepared first because the question comes up inside Grabar().
    dialogos.respondo(Dialogos::Respuesta::No);
    // The result converts to bool and also tells the reason: porOtroPuesto() for a clash with
    // another workstation, releer() when the user chose to read the article again.
    const auto segundo = GrabacionArticulo::Grabar(articulo, mia);
    EXPECT_FALSE(segundo);
    EXPECT_TRUE(segundo.porOtroPuesto());
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("Otro puesto modificó el Artículo P-2 mientras lo editaba")))
        << dialogos.mostrados().last().texto.toStdString();
    // The other's 120 stays, and TUERCA is not stored although the other workstation left the
    // description alone: a clash over one price holds back the whole save.
    EXPECT_EQ(tablasDe(), QStringLiteral("TORNILLO | 01:120,03:9 | 01:1.23:12,02:4:0 | XK-1"));
    EXPECT_EQ(mia.listas[0].precio, 130);
    EXPECT_EQ(articulo.DESCRIP(), QStringLiteral("TUERCA"));

    // Asked to read it again, the window is told so.
    dialogos.respondo(Dialogos::Respuesta::Si);
    // mia still carries 110 as the price read while the table has 120, so saving it again meets
    // the same clash.
    EXPECT_TRUE(GrabacionArticulo::Grabar(articulo, mia).releer());
}

TEST_P(GrabacionDeArticulos, NingunoDeLosCambiosDeDosPuestosAlMismoArticuloSePierde)
{
    ConexionGestion->NMOD = QStringLiteral("MEGO");
    Edicion alta = nuevo(QStringLiteral("P-3"));
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, alta));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // The article opened in its window to modify it; `cambios` makes each workstation's change.
    using Cambios = std::function<void(ClsArticulo &, Edicion &, int)>;
    // Returns the two actions of one workstation, change and save. The shared pointers keep the
    // record and the Edicion alive inside both lambdas after abro() returns, and each opening gets
    // its own.
    const auto abro = [](Cambios cambios) {
        auto a = std::make_shared<ClsArticulo>();
        auto e = std::make_shared<Edicion>(tablas());
        a->setConexionActiva(*ConexionGestion);
        // EXPECT and not ASSERT: ASSERT returns without a value, which a lambda that returns an
        // Edicion cannot do.
        EXPECT_TRUE(a->Leer(QStringLiteral("P-3")));
        leoFichas(QStringLiteral("P-3"), *e);
        return DosPuestos::Edicion{[a, e, cambios](int cual) { cambios(*a, *e, cual); },
                                   [a, e] { return bool(GrabacionArticulo::Grabar(*a, *e)); }};
    };
    const auto hay = [this](const char *consulta) {
        return !fila1(QString::fromLatin1(consulta)).isNull();
    };
    // Each case has a name, an opening and a check; cual is 0 or 1 and picks both a workstation's
    // change and the query that finds it. The cases run in order over the same P-3, so a later one
    // starts from the values left by those before it.
    const DosPuestos::Caso casos[] = {
        {"descripcion y codigo de barras",
         [abro] {
             return abro([](ClsArticulo &a, Edicion &, int cual) {
                 if (cual == 0)
                     a.setDESCRIP(QStringLiteral("TUERCA"));
                 else
                     a.setCODBARRAS(QStringLiteral("7791"));
             });
         },
         [hay](int cual) {
             return hay(cual == 0 ? "SELECT NUMERO FROM ARTICULO WHERE DESCRIP = 'TUERCA'"
                                  : "SELECT NUMERO FROM ARTICULO WHERE CODBARRAS = '7791'");
         }},
        {"el precio de dos listas",
         [abro] {
             return abro([](ClsArticulo &, Edicion &e, int cual) {
                 // Index 0 is list 01 and index 2 is list 03, the two with a price, so each
                 // workstation writes a row of its own.
                 e.listas[cual == 0 ? 0 : 2].precio = cual == 0 ? 101 : 8;
                 e.listasModificadas = true;
             });
         },
         [hay](int cual) {
             return hay(cual == 0 ? "SELECT LISTA FROM LISTAS WHERE LISTA = '01' AND PRECIO = 101"
                                  : "SELECT LISTA FROM LISTAS WHERE LISTA = '03' AND PRECIO = 8");
         }},
        {"los limites de dos depositos",
         [abro] {
             return abro([](ClsArticulo &, Edicion &e, int cual) {
                 // The minimum is needed: a deposit with a maximum alone gets no row, and 02
                 // starts without one.
                 e.depositos[std::size_t(cual)].minimo = 5;
                 e.depositos[std::size_t(cual)].maximo = 20;
                 e.depositosModificados = true;
             });
         },
         [hay](int cual) {
             return hay(cual == 0 ? "SELECT DEPOSITO FROM DEPOSITOS WHERE DEPOSITO = '01' AND "
                                    "STKMINIMO = 5"
                                  : "SELECT DEPOSITO FROM DEPOSITOS WHERE DEPOSITO = '02' AND "
                                    "STKMINIMO = 5");
         }},
        {"un numero de proveedor cada uno",
         [abro] {
             return abro([](ClsArticulo &, Edicion &e, int cual) {
                 // Added to the numbers read and not put in their place, so neither workstation
                 // asks for XK-1 to go.
                 e.nrosProveedor << (cual == 0 ? QStringLiteral("AA-1") : QStringLiteral("BB-2"));
                 e.extrasModificados = true;
             });
         },
         [hay](int cual) {
             return hay(cual == 0 ? "SELECT PROVART FROM RARTPROV WHERE PROVART = 'AA-1'"
                                  : "SELECT PROVART FROM RARTPROV WHERE PROVART = 'BB-2'");
         }},
        {"el mismo precio",
         [abro] {
             return abro([](ClsArticulo &, Edicion &e, int cual) {
                 // Here both change the same column of the same row: list 01 can hold 140 or 150
                 // but not both at once.
                 e.listas[0].precio = cual == 0 ? 140 : 150;
                 e.listasModificadas = true;
             });
         },
         [hay](int cual) {
             return hay(cual == 0 ? "SELECT LISTA FROM LISTAS WHERE LISTA = '01' AND PRECIO = 140"
                                  : "SELECT LISTA FROM LISTAS WHERE LISTA = '01' AND PRECIO = 150");
         }},
    };
    for (const DosPuestos::Caso &caso : casos)
        DosPuestos::Pruebo(caso, otro, dialogos);
}

TEST_P(GrabacionDeArticulos, LosNumerosDeProveedorSonUnicosEntreArticulos)
{
    ejecuto(QStringLiteral("INSERT INTO RARTPROV (ARTICULO,PROVART) VALUES ('OTRO','AB-1'),"
                           "('ESTE','CD-2')"));
    // Rows count from 0 with the blank one included: CD-2, blank, ZZ, AB-1, so the number held by
    // OTRO is found at 3. CD-2 is stored for ESTE itself and is passed over.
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
    // C and B already replace articles outside the group, and D too.
    ejecuto(QStringLiteral("INSERT INTO SUSTITUTOS (ARTICULO,SUSTITUTO) VALUES ('C','X'),"
                           "('B','Y'),('D','Z')"));
    // Starts with nothing read and goes through the three saves with no Leo() between them, so
    // each save has to leave it in step with the table for the next to know which pairs to delete.
    FilasHijas leidos = GrabacionArticulo::FilasSustitutos();
    ASSERT_TRUE(GrabacionArticulo::SustitutosGraba(
        *ConexionGestion, QStringLiteral("A"), {QStringLiteral("B"), QStringLiteral("C")}, leidos));
    // Three members give six ordered pairs, B>C and C>B among them though A was the article saved;
    // with the three rows loaded above they make nine.
    EXPECT_EQ(sustitutos(), QStringLiteral("A>B A>C B>A B>C B>Y C>A C>B C>X D>Z"));
    ASSERT_TRUE(GrabacionArticulo::SustitutosGraba(*ConexionGestion, QStringLiteral("A"),
                                                   {QStringLiteral("B"), {}, QStringLiteral("D")},
                                                   leidos));
    // C leaves the group in both directions, with A and with B, and keeps C>X. D joins A and B,
    // and the blank in the list is ignored.
    EXPECT_EQ(sustitutos(), QStringLiteral("A>B A>D B>A B>D B>Y C>X D>A D>B D>Z"));
    ASSERT_TRUE(
        GrabacionArticulo::SustitutosGraba(*ConexionGestion, QStringLiteral("A"), {}, leidos));
    // An empty list takes the group apart, including the pairs between B and D.
    EXPECT_EQ(sustitutos(), QStringLiteral("B>Y C>X D>Z"));
}

// Two workstations change one group of substitutes: a pair the second took apart while the
// first had the article open is not put back by the first's save, and a substitute the second
// added meanwhile stays.
TEST_P(GrabacionDeArticulos, UnParDeSustitutosQueOtroPuestoSeparoNoVuelve)
{
    FilasHijas alta = GrabacionArticulo::FilasSustitutos();
    ASSERT_TRUE(GrabacionArticulo::SustitutosGraba(
        *ConexionGestion, QStringLiteral("A"), {QStringLiteral("B"), QStringLiteral("C")}, alta));
    ASSERT_EQ(sustitutos(), QStringLiteral("A>B A>C B>A B>C C>A C>B"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();

    // This workstation opens A; the other opens C, takes B out of its group and adds E.
    FilasHijas mios = GrabacionArticulo::FilasSustitutos();
    // Read before the other workstation acts, so mios still knows A with B and C once the table
    // has changed.
    ASSERT_TRUE(mios.Leo(*ConexionGestion, {QStringLiteral("A")}));
    otro.actuo([] {
        FilasHijas suyos = GrabacionArticulo::FilasSustitutos();
        // Read from C, the group is still A, B and C. Saving C with A and E drops the pairs of B
        // with both and adds those of E.
        ASSERT_TRUE(suyos.Leo(*ConexionGestion, {QStringLiteral("C")}));
        ASSERT_TRUE(GrabacionArticulo::SustitutosGraba(*ConexionGestion, QStringLiteral("C"),
                                                       {QStringLiteral("A"), QStringLiteral("E")},
                                                       suyos));
    });
    ASSERT_EQ(sustitutos(), QStringLiteral("A>C A>E C>A C>E E>A E>C"));

    // This one adds D to A's group as it read it: D joins every member it knew, B stays apart
    // from A and C, and E stays where the other left it.
    ASSERT_TRUE(GrabacionArticulo::SustitutosGraba(
        *ConexionGestion, QStringLiteral("A"),
        {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, mios));
    // Twelve rows: A with C (2), D with A, B and C (6), E with A and C (4). The list saved names
    // B, but its pairs with A and C were already in mios, so they are no change of this
    // workstation and are not inserted again.
    EXPECT_EQ(sustitutos(), QStringLiteral("A>C A>D A>E B>D C>A C>D C>E D>A D>B D>C E>A E>C"));
}

TEST_P(GrabacionDeArticulos, ElFinalDeSeisCaracteresYElCodigoDeBarrasSeComparanComoValores)
{
    // The two share the barcode 7790%, its wildcard stored as text, and differ in their last six
    // characters.
    for (const char *n : {"AB123456", "CD000001"}) {
        Edicion e = nuevo(QString::fromLatin1(n));
        articulo.setCODBARRAS(QStringLiteral("7790%"));
        ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
    }
    // Blanks are trimmed and the last six characters count: 123456, the end of AB123456.
    EXPECT_EQ(GrabacionArticulo::MismoFinal(*ConexionGestion, QStringLiteral(" 0000123456 ")),
              QStringLiteral("AB123456"));
    // A wildcard typed is a character like any other.
    EXPECT_FALSE(GrabacionArticulo::MismoFinal(*ConexionGestion, QStringLiteral("99_23456")));
    // Taken as patterns, the _23456 above would match 123456 and this % would match both articles.
    EXPECT_FALSE(GrabacionArticulo::MismoFinal(*ConexionGestion, QStringLiteral("%")));
    // AB123456 has this barcode too, but it is passed as the article being edited and is left out
    // of the search.
    EXPECT_EQ(GrabacionArticulo::MismasBarras(*ConexionGestion, QStringLiteral("7790%"),
                                              QStringLiteral("AB123456")),
              QStringLiteral("CD000001"));
    // As a pattern 7790_ would match 7790%, the underscore standing for one character.
    EXPECT_FALSE(GrabacionArticulo::MismasBarras(*ConexionGestion, QStringLiteral("7790_"),
                                                 QStringLiteral("AB123456")));
}

// Fixture of the deletions: three saved articles, each with a row in ITITEMS that does not stop
// its deletion, and a mail server that keeps the notices it receives.
class EliminacionIncondicional : public GrabacionDeArticulos
{
protected:
    void SetUp() override
    {
        GrabacionDeArticulos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_avisos = std::make_unique<AvisosDePrueba>(
            QStringLiteral("STOCK"), QStringList{QStringLiteral("2010102")},
            QStringLiteral("jefe@otra.com"), [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(m_avisos->listo());
        for (const char *n : {"U-1", "U-2", "U-3"}) {
            Edicion e = nuevo(QString::fromLatin1(n));
            ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
            fila(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), QString::fromLatin1(n));
        }
    }
    void TearDown() override
    {
        // The notices hold a callback that runs SQL through this fixture, so they are released
        // while the base still stands.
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
        // 20 deletes and 1 audit row for U-1 and 5 deletes for U-2 make 26. U-1 is complete when
        // the failure comes, so finding it again below shows one transaction for the whole list.
        EXPECT_FALSE(GrabacionArticulo::EliminarIncondicional(articulo, tres));
        ASSERT_TRUE(falla.fallo());
    }
    for (const QString &n : tres) {
        EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), n), 1);
        EXPECT_EQ(cuenta(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), n), 1);
    }
    EXPECT_TRUE(m_avisos->recibidos().isEmpty()) << "no notice of a deletion undone";

    ASSERT_TRUE(GrabacionArticulo::EliminarIncondicional(articulo, tres));
    for (const QString &n : tres)
        EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), n), 0);
    const QList<QJsonObject> r = m_avisos->recibidos();
    // One notice for each article, in the order of the list. The size is asserted because the loop
    // indexes r.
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
        // The key is SI401 and the brand ZU. Thirty blanks put the S at the 31st character of
        // FUNCION, the flag that sends the brand's new articles to the service.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401ZU','") +
                QString(30, QLatin1Char(' ')) + QStringLiteral("S')"));
        ConexionGestion->NMOD = QStringLiteral("GISP");
    }
    void TearDown() override
    {
        // The environment variable and the company folder belong to the process and not to the
        // case, so they are cleared for the cases that follow.
        servidor.reset();
        qunsetenv("TMOX_INSTALACION");
        DirectorioEmpresaActual.clear();
        GrabacionDeArticulos::TearDown();
    }
    Edicion deLaMarca(const QString &numero)
    {
        // The brand goes in after nuevo(), whose Limpiar() would wipe it.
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
    EXPECT_TRUE(servidor->pedidos().isEmpty()) << "no article sent that a later step undid";
    EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), QStringLiteral("W-1")),
              0);

    // The service refuses: nothing stays.
    servidor->respondo("Marca desconocida");
    Edicion e = deLaMarca(QStringLiteral("W-1"));
    EXPECT_FALSE(GrabacionArticulo::Grabar(articulo, e));
    // One request in total: the attempt with the failing statement sent none.
    ASSERT_EQ(servidor->pedidos().size(), 1);
    // Five empty parts: the refusal undoes the article, its tabs and the audit row alike.
    EXPECT_EQ(estado(QStringLiteral("W-1")), QStringLiteral(" |  |  |  | "));

    // An empty answer is an acceptance.
    servidor->respondo({});
    e = deLaMarca(QStringLiteral("W-1"));
    ASSERT_TRUE(GrabacionArticulo::Grabar(articulo, e));
    EXPECT_EQ(servidor->pedidos().size(), 2);
    // The supplier part is empty: xk-1 is in the tab but is not stored under GISP.
    EXPECT_EQ(estado(QStringLiteral("W-1")),
              QStringLiteral("TORNILLO | 01:100,03:7.5 | 01:1.23:9 |  | AR:N"));
}

// TEST_P cases run with the parameters given here, the database engines, so each fixture needs its
// own line.
TMOX_MOTORES_DE_PRUEBA(GrabacionDeArticulos);
TMOX_MOTORES_DE_PRUEBA(GrabacionConServicioWeb);
TMOX_MOTORES_DE_PRUEBA(EliminacionIncondicional);

} // namespace
