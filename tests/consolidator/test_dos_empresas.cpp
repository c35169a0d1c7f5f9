// Two companies, each in its folder with its base ini and users file, listed in one company file,
// on the engines of a pair (SQLite and PostgreSQL either way, and each with itself): the
// consolidator opens the first through the selection window,
// exports its articles into the intermediate file, opens the second and imports them, and the
// second ends with the first's articles column for column; the same with the customer current
// account, whose head balances the second rebuilds, and with the day's sales, which post the
// second's stock and its order lines; a branch's stock vouchers reach the central house with
// their items, serial numbers and stock; and the withholdings, transitory payment orders and
// purchase orders with their pending items reach the second, where a second import finds each
// there and lists it so; and a supplier's account, whose head balances the second rebuilds.

#include "ActualizacionArticulos.h"
#include "ActualizacionCuenta.h"
#include "ActualizacionFacturacion.h"
#include "ActualizacionMovStock.h"
#include "ActualizacionODPT.h"
#include "AperturaConsolidador.h"
#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "BaseIniDePrueba.h"
#include "BaseTemporaria.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "DosEmpresas.h"
#include "EmpresaActual.h"
#include "GeneracionArticulos.h"
#include "GeneracionCuenta.h"
#include "GeneracionCuentaProveedor.h"
#include "GeneracionFacturacion.h"
#include "GeneracionMovStock.h"
#include "GeneracionODPT.h"
#include "ListadoDePrueba.h"
#include "ListadoNovedades.h"
#include "LoginDePrueba.h"
#include "NombresDePrueba.h"
#include "NumerosYParametros.h"
#include "OrdenesCompra.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "Retenciones.h"
#include "RutasDePrueba.h"
#include "Sistema.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace {

using Consolidador::ActualizacionArticulos;
using Consolidador::ActualizacionCuenta;

// Holds what both halves of a transfer share. A test opens Origen, fills it, exports into the
// intermediate folder and keeps a copy of the rows sent. It then releases the output connections,
// opens Destino, imports from the same folder and compares. ConexionGestion means whichever
// company was opened last, so rows of the first must be read before the second is opened.
class DosEmpresasConsolidadas : public DosEmpresas
{
protected:
    void SetUp() override
    {
        DosEmpresas::SetUp();
        // An ASSERT that fails in the base SetUp leaves that function only, so this one has to
        // stop by itself before using companies that may not exist.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(intermedia.isValid());
        Consolidador::CreoConexiones();
        // A request to end the program is recorded instead of carried out, and the tests expect
        // the list to stay empty. The function captures this fixture, so TearDown has to take it
        // out before the fixture dies.
        Sistema::reemplazoFinDelPrograma([this](int codigo) { finales.append(codigo); });
        // The tests queue their answers with respondo before running a step, so a dialog never has
        // to wait for a person.
        dialogos.soloLosEsperados();
    }
    void TearDown() override
    {
        // The output connections are released while the connection objects they belong to still
        // exist; those objects are dropped further down.
        Consolidador::LiberoConexionesSalida();
        // An empty function puts the normal ending back and removes the one that points to this
        // fixture.
        Sistema::reemplazoFinDelPrograma({});
        Consolidador::DirectorioTemporaria.clear();
        // These are globals set by abroEmpresa or by the session it opens. Left as they are, they
        // would describe a company that no longer exists to the next test.
        DatosGenerales.EstructuraArticulos.clear();
        PerfilUsuario.clear();
        ControlDeClaves = false;
        // The connections are dropped before the base TearDown, so the company databases are no
        // longer in use by the program when the base fixture disposes of them.
        ConexionGestion.reset();
        ConexionGestionData.reset();
        Consolidador::ConexionTemporaria.reset();
        Consolidador::ConexionModelo.reset();
        DosEmpresas::TearDown();
    }

    // The company opened as a user opens it: "&Seleccionar Empresa", the company chosen by
    // name in the selection window, ANA logging in; its folder as the company file resolves it.
    void abroEmpresa(const QString &nombre, const BaseDePrueba &base)
    {
        // The company and the login are queued before the call, because the windows that need them
        // open inside SeleccionoYAbroEmpresa, which returns after they have been answered.
        eligoAlMostrarse(nombre);
        entroComo(QStringLiteral("ANA"), QStringLiteral("4321"));
        Consolidador::SeleccionoYAbroEmpresa(nullptr);
        // Encontrado is the global outcome of the selection. The checks after it make sure that
        // the name, the folder and the open connection belong to the company asked for, since a
        // wrong one would let a company be compared with itself.
        ASSERT_TRUE(Encontrado) << nombre.toStdString();
        ASSERT_EQ(EmpresaActual, nombre);
        ASSERT_EQ(DirectorioEmpresaActual, base.carpeta());
        ASSERT_TRUE(ConexionGestion->State());
        // One level of six characters.
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    }

    using Filas = QList<QList<std::pair<QString, QVariant>>>;

    // Every row the statement reads, each column but those `omito` names as its value.
    static Filas filas(clsConexion &cn, const QString &consulta,
                       const std::function<bool(const QString &)> &omito)
    {
        // Values are kept as they were read, type and null included, so that comparo can judge
        // them by value and not by how they print.
        Filas todas;
        Recordset rst = LecturaDe(cn, consulta);
        for (; !rst.Eof(); rst.MoveNext()) {
            QList<std::pair<QString, QVariant>> campos;
            for (int i = 0; i < rst.FieldCount(); ++i)
                if (!omito(rst.FieldName(i).toUpper()))
                    campos.append({rst.FieldName(i).toUpper(), rst.Fields(i)});
            todas.append(campos);
        }
        return todas;
    }
    // Every article of a company by number, each column but the average costs as its value.
    static Filas articulos(clsConexion &cn)
    {
        // The order by number makes the rows of both companies correspond by position, which is
        // how comparo pairs them.
        return filas(cn, QStringLiteral("SELECT * FROM ARTICULO ORDER BY NUMERO"),
                     &ActualizacionArticulos::EsCostoPromedio);
    }
    // The rows that left one company equal, column by column, those that reached the other.
    static void comparo(const Filas &exportadas, const Filas &importadas)
    {
        // The sizes are asserted first because the loops below index both lists with one counter.
        ASSERT_EQ(importadas.size(), exportadas.size());
        for (qsizetype f = 0; f < exportadas.size(); ++f) {
            const auto &de = exportadas[f];
            const auto &a = importadas[f];
            ASSERT_EQ(a.size(), de.size());
            for (qsizetype c = 0; c < de.size(); ++c) {
                // The name is asserted before the value, so two tables with their columns in a
                // different order stop here instead of comparing unrelated values.
                ASSERT_EQ(a[c].first, de[c].first);
                // MismoValor decides instead of ==, since the two engines can return one value in
                // different types. On failure the message begins with the row's first column,
                // which helps to find the row.
                EXPECT_TRUE(ActualizacionArticulos::MismoValor(a[c].second, de[c].second))
                    << de[0].second.toString().toStdString() << " " << de[c].first.toStdString()
                    << ": " << de[c].second.toString().toStdString() << " llegó como "
                    << a[c].second.toString().toStdString();
            }
        }
    }

    // The one thing that passes from one company to the other: the export writes its file here and
    // the import reads it. The folder is deleted with the fixture.
    QTemporaryDir intermedia;
    DialogosDePrueba dialogos;
    QList<int> finales;
};

// The simplest full circle: three articles leave Origen, reach an empty article table in Destino
// and must be equal there, apart from the average costs that articulos leaves out.
TEST_P(DosEmpresasConsolidadas, LosArticulosDeUnaLleganALaOtraColumnaPorColumna)
{
    abroEmpresa(QStringLiteral("Origen"), *origen);
    // Texts with an apostrophe and a percent sign, decimals, a date and a null.
    for (const char *valores :
         {"'A1','D''Amico 10%','CJ','MK',12.5,'2026-03-31'", "'A2','Tornillo','UN','',0.125,NULL",
          "'B1','Tuerca','','MK',1000000.75,'2025-12-01'"})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral(
                "INSERT INTO ARTICULO (NUMERO,DESCRIP,PRESCOMPRA,MARCA,PRULTCPAML,FECPPBATCH) "
                "VALUES (") +
            QString::fromLatin1(valores) + QLatin1Char(')')))
            << ConexionGestion->ErrDescription().toStdString();
    // G opens the intermediate file for the export, and the import later opens it with A. Both
    // must be given the same folder, or the second company would not find what the first wrote.
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"),
                                                   intermedia.path() + QLatin1Char('/')));
    // One answer is queued, for the message the export shows; it has to be there before Corro
    // runs.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::PasoExportacion exportacion(QStringLiteral("Generación de Artículos"));
    // Copias gets two empty limits, and the three articles are copied, as the count below
    // confirms.
    ASSERT_EQ(exportacion.Corro(Consolidador::GeneracionArticulos::Tablas(),
                                QStringLiteral("ARTICULO"),
                                Consolidador::GeneracionArticulos::Copias({}, {})),
              Consolidador::PasoExportacion::Fin::Terminado);
    // Read while Origen is still the open company; after the next abroEmpresa the same call would
    // return the articles of Destino.
    const auto exportados = articulos(*ConexionGestion);
    // Without this count an export that found nothing would compare two empty lists and pass.
    ASSERT_EQ(exportados.size(), 3);
    // Lets go of the intermediate file, so that the next opening finds what the export wrote and
    // no connection still holding it.
    Consolidador::LiberoConexionesSalida();

    abroEmpresa(QStringLiteral("Destino"), *destino);
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"),
                                                   intermedia.path() + QLatin1Char('/')));
    // Forgets the texts of the export, so the positions checked below count from the first dialog
    // of the import.
    dialogos.olvido();
    // The answers are queued in the order of the dialogs: yes to the question that names the
    // origin of the file, then accept for the closing message. That makes the two texts expected
    // below.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionArticulos importacion;
    Consolidador::PasoImportacion paso(QStringLiteral("Actualización de Articulos"));
    EXPECT_EQ(paso.Corro(importacion.Paso()), Consolidador::PasoImportacion::Fin::Terminado);
    ASSERT_EQ(dialogos.textos().size(), 2);
    // The file names the company it came from.
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Generado por Origen (")))
        << dialogos.textos()[0].toStdString();
    // Destino had no articles, so the three must count as new and none as modified.
    EXPECT_EQ(importacion.Altas(), 3);
    EXPECT_EQ(importacion.Modificados(), 0);

    comparo(exportados, articulos(*ConexionGestion));
    // No step may have asked to end the program along the way, in either company.
    EXPECT_TRUE(finales.isEmpty());
}

// Sends an invoice and the receipt applied to it, with their rate, perception and retention rows,
// and then checks the balances that Destino works out for itself.
TEST_P(DosEmpresasConsolidadas, LaCuentaDeUnaLlegaALaOtraColumnaPorColumnaConSusSaldosRehechos)
{
    // Uses ConexionGestion at the moment of the call, so the same lambda fills Origen now and
    // Destino after it is opened.
    const auto ejecuto = [](const QString &sentencia) {
        ASSERT_TRUE(ConexionGestion->Execute(sentencia))
            << sentencia.toStdString() << ": " << ConexionGestion->ErrDescription().toStdString();
    };
    abroEmpresa(QStringLiteral("Origen"), *origen);
    // An invoice with a rate and a perception; a receipt with a retention, applied to it.
    for (const char *fila :
         {"CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,FECEMISION,LETRA,NROREAL,CONDCOMPRA,SIGNOSALDO,"
          "REFERENCIA) VALUES ('0001','000100000001','FC','2026-12-01','A','000100000001','001',"
          "1,'Pedido D''Amico')",
          "CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,FECEMISION,LETRA,NROREAL,SIGNOSALDO) VALUES "
          "('0001','000100000002','RC','2026-12-02','X','000100000002',1)",
          "CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,GRAVADOML,IVAML) VALUES "
          "('0001','000100000001','FC','1',21,82.64,17.36)",
          "CTACLIPERCEP (CLIENTE,NROINTERNO,CODIGO,JURISDICCION) VALUES ('0001','000100000001',"
          "'FC','01')",
          "CTACLIRETEN (CLIENTE,NROINTERNO,CODIGO,TIPO,JURISDICCION,IMPRETEN,FECRETEN) VALUES "
          "('0001','000100000002','RC','I','01',2.5,'2026-12-02')",
          "CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,FECEMISION,LETRA,"
          "NROREAL,SIGNO,SIGNOSALDO,TOTALML,TOTALME,SALDOML) VALUES ('0001','000100000001','FC',"
          "'000000000000','FC','000100000001','2026-12-01','A','000100000001',1,1,100,0,40)",
          "CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,FECEMISION,LETRA,"
          "NROREAL,SIGNO,SIGNOSALDO,TOTALML,TOTALME,SALDOML) VALUES ('0001','000100000002','RC',"
          "'000000000000','RC','000100000002','2026-12-02','X','000100000002',-1,1,60,0,0)",
          "CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,FECEMISION,LETRA,"
          "NROREAL,SIGNO,SIGNOSALDO,TOTALML,TOTALME) VALUES ('0001','000100000001','FC',"
          "'000100000002','RC','000100000002','2026-12-02','X','000100000002',-1,1,60,0)"})
        ejecuto(QStringLiteral("INSERT INTO ") + QString::fromLatin1(fila));
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"),
                                                   intermedia.path() + QLatin1Char('/')));
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::GeneracionCuenta cuenta;
    // The range takes in both documents, which are dated the first and second of December.
    cuenta.desde = QDate(2026, 12, 1);
    cuenta.hasta = QDate(2026, 12, 31);
    Consolidador::PasoExportacion exportacion(
        QStringLiteral("Generación de Cuentas Corrientes Deudoras"));
    // CTACLI is named as the main table, while the copies also bring the head, rate, perception
    // and retention tables compared below.
    ASSERT_EQ(exportacion.Corro(Consolidador::GeneracionCuenta::Tablas(), QStringLiteral("CTACLI"),
                                cuenta.Copias()),
              Consolidador::PasoExportacion::Fin::Terminado);
    // The stamps and the balances are each company's own.
    const auto propias = [](const QString &columna) {
        // These columns are left out on both sides, so differences in them do not fail the
        // comparison; the stamp and the balance in local currency have their own checks.
        return columna == QLatin1String("FECTRANS") || columna == QLatin1String("SALDOML") ||
               columna == QLatin1String("SALDOME");
    };
    // Each statement is ordered by columns that tell its rows apart in this data, so both
    // companies return them in the same sequence.
    const QStringList consultas = {
        QStringLiteral("SELECT * FROM CTACLICOMP ORDER BY CLIENTE, NROINTERNO, CODIGO"),
        QStringLiteral("SELECT * FROM CTACLI ORDER BY CLIENTE, CABEZA, CODCABEZA, APLICADO, "
                       "CODAPLICAD"),
        QStringLiteral("SELECT * FROM CTACLITASAS ORDER BY NROINTERNO, TASA"),
        QStringLiteral("SELECT * FROM CTACLIPERCEP ORDER BY NROINTERNO, JURISDICCION"),
        QStringLiteral("SELECT * FROM CTACLIRETEN ORDER BY NROINTERNO, TIPO, JURISDICCION")};
    // The rows are kept in memory in the order of consultas, and the import is compared through
    // the same index.
    QList<Filas> exportadas;
    for (const QString &consulta : consultas)
        exportadas << filas(*ConexionGestion, consulta, propias);
    // The export has to stamp what it sent, so no row of the account or its heads may be left with
    // FECTRANS null in Origen.
    for (const char *tabla : {"CTACLI", "CTACLICOMP"}) {
        Recordset sin = LecturaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE "
                                                                   "FECTRANS IS NULL")
                                                        .arg(QString::fromLatin1(tabla)));
        EXPECT_EQ(sin.Fields(0).toInt(), 0) << tabla;
    }
    Consolidador::LiberoConexionesSalida();

    abroEmpresa(QStringLiteral("Destino"), *destino);
    // What the arriving documents refer to has to be in Destino: the codes FC and RC, the purchase
    // condition 001 of the invoice, and the customer 0001.
    for (const char *fila : {"TABLAS (CLAVE,FUNCION) VALUES ('SI121FC','Factura        FC')",
                             "TABLAS (CLAVE,FUNCION) VALUES ('SI121RC','Recibo         RC')",
                             "TABLAS (CLAVE,FUNCION) VALUES ('SI081001','Contado                 "
                             "      N')",
                             "CLIENTES (NUMERO,RAZONSOC) VALUES ('0001','Uno')"})
        ejecuto(QStringLiteral("INSERT INTO ") + QString::fromLatin1(fila));
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"),
                                                   intermedia.path() + QLatin1Char('/')));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionCuenta importacion;
    Consolidador::PasoImportacion paso(
        QStringLiteral("Actualización de Cuentas Corrientes Deudoras"));
    EXPECT_EQ(paso.Corro(importacion.Paso()), Consolidador::PasoImportacion::Fin::Terminado);
    EXPECT_TRUE(dialogos.textos().constFirst().startsWith(QStringLiteral("Generado por Origen (")))
        << dialogos.textos().constFirst().toStdString();
    // Counts documents and not rows: the invoice and the receipt make two, although CTACLI
    // receives three rows.
    EXPECT_EQ(importacion.Altas(), 2);
    for (qsizetype i = 0; i < consultas.size(); ++i) {
        SCOPED_TRACE(consultas[i].toStdString());
        comparo(exportadas[i], filas(*ConexionGestion, consultas[i], propias));
    }
    // Each head's balance is its rows': the invoice 100 - 60, the receipt -60.
    Recordset saldos =
        LecturaDe(*ConexionGestion, QStringLiteral("SELECT SALDOML FROM CTACLI WHERE "
                                                   "APLICADO='000000000000' ORDER BY CABEZA"));
    // A head is the row whose APLICADO is twelve zeros, so the query skips the row that applies
    // the receipt to the invoice. Ordered by CABEZA, the invoice comes first.
    QList<double> cabezas;
    for (; !saldos.Eof(); saldos.MoveNext())
        cabezas << saldos.Fields(0).toDouble();
    // The receipt shows that the balance was rebuilt and not copied: Origen was filled with 0 for
    // it, and Destino must reach -60 from its single row of sign -1 and total 60.
    EXPECT_EQ(cabezas, (QList<double>{40, -60}));
    EXPECT_TRUE(finales.isEmpty());
}

// Follows one invoice with two items of the same article, which has to arrive complete, lower the
// stock in Destino and mark the right order lines as invoiced.
TEST_P(DosEmpresasConsolidadas, LasVentasDeUnaLleganALaOtraConSuStockYSusPedidos)
{
    const auto ejecuto = [](const QString &sentencia) {
        ASSERT_TRUE(ConexionGestion->Execute(sentencia))
            << sentencia.toStdString() << ": " << ConexionGestion->ErrDescription().toStdString();
    };
    // The invoice code: its name in 15 characters, the kind, then the exit at 22.
    const QString factura = QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FC',"
                                           "'Factura        FC    S')");
    abroEmpresa(QStringLiteral("Origen"), *origen);
    // The same code definition goes into both companies, because Destino reads it to decide how
    // the invoice moves the stock.
    ejecuto(factura);
    // An invoice of an order, two items of one article, a customer name with an apostrophe.
    ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "CONDVENTA,NROPEDIDO,PEDREM,OPERACION,RAZONSOC) VALUES ('2026-12-01',"
                           "'FC','000100000001','A','0001','01','000100000010','P','FP',"
                           "'D''Amico')"));
    // The last digit of the item builds the order line: 0001 gives ITEMPED 001 and 0002 gives 002.
    // Those are the two PDITEMS lines that Destino has for this order, with 2 and 3 units.
    for (const auto &[item, unidades] : {std::pair{"0001", 2}, std::pair{"0002", 3}})
        ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "ARTICULO,REGISTRO,UNIDADES,BULTOS,ES,SIGNO,ITEMPED,PRECIOML) "
                               "VALUES ('2026-12-01','FC','000100000001','A','%1','A1','01',%2,1,"
                               "'S',-1,'00%3',12.5)")
                    .arg(QString::fromLatin1(item))
                    .arg(unidades)
                    .arg(QString::fromLatin1(item).right(1)));
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"),
                                                   intermedia.path() + QLatin1Char('/')));
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::GeneracionFacturacion ventas;
    ventas.desde = QDate(2026, 12, 1);
    ventas.hasta = QDate(2026, 12, 31);
    // The customer account is switched off, as this test is concerned with the invoice heads and
    // items, the stock and the order lines.
    ventas.cuenta = false;
    Consolidador::PasoExportacion exportacion(QStringLiteral("Generación de Facturacion Diaria"));
    ASSERT_EQ(exportacion.Corro(ventas.Tablas(), QStringLiteral("ITCABEZA"), ventas.Copias()),
              Consolidador::PasoExportacion::Fin::Terminado);
    // The stamp, the direction and sign, the costs and the dispatch and lot are each company's.
    const auto propias = [](const QString &columna) {
        static const QStringList kPropias = {"FECTRANS", "ES",    "SIGNO",    "PUCML",  "PUCME",
                                             "PPPML",    "PPPME", "DESPACHO", "PARTIDA"};
        // filas hands over the column name already in upper case, so a plain search in the list is
        // enough.
        return kPropias.contains(columna);
    };
    const QStringList consultas = {
        QStringLiteral("SELECT * FROM ITCABEZA ORDER BY FECEMISION, CODMOV, NROCOMP, LETRA"),
        QStringLiteral("SELECT * FROM ITITEMS ORDER BY FECEMISION, CODMOV, NROCOMP, LETRA, ITEM")};
    // Taken before Destino is opened, while ConexionGestion still reads the company that sent the
    // invoice.
    QList<Filas> exportadas;
    for (const QString &consulta : consultas)
        exportadas << filas(*ConexionGestion, consulta, propias);
    Consolidador::LiberoConexionesSalida();

    abroEmpresa(QStringLiteral("Destino"), *destino);
    ejecuto(factura);
    // Destino needs the condition, the customer and the article of the invoice, a stock of 10 to
    // take from, and the two order lines with nothing invoiced yet.
    for (const char *fila :
         {"TABLAS (CLAVE,FUNCION) VALUES ('SI08101','Contado                       N')",
          "CLIENTES (NUMERO,RAZONSOC) VALUES ('0001','D''Amico')",
          "ARTICULO (NUMERO,DESCRIP,INVENTARIO,PRULTCPAML,PPPML) VALUES ('A1','Uno','S',7,5)",
          "STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS) VALUES "
          "('A1','01','0','0',10,0)",
          "PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,CANTPED,BULTPED,CANTFAC,BULTFAC) VALUES "
          "('P','0001','000100000010','001','A1',2,2,0,0)",
          "PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,CANTPED,BULTPED,CANTFAC,BULTFAC) VALUES "
          "('P','0001','000100000010','002','A1',3,3,0,0)"})
        ejecuto(QStringLiteral("INSERT INTO ") + QString::fromLatin1(fila));
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"),
                                                   intermedia.path() + QLatin1Char('/')));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::ActualizacionFacturacion importacion;
    Consolidador::PasoImportacion paso(QStringLiteral("Actualización de Facturacion Diaria"));
    EXPECT_EQ(paso.Corro(importacion.Paso()), Consolidador::PasoImportacion::Fin::Terminado);
    // If the invoice did not enter, the message joins the texts of the dialogs, where the import
    // may have said why.
    EXPECT_EQ(importacion.Altas(), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    for (qsizetype i = 0; i < consultas.size(); ++i) {
        SCOPED_TRACE(consultas[i].toStdString());
        comparo(exportadas[i], filas(*ConexionGestion, consultas[i], propias));
    }
    // Stock 10 - 2 - 3; each order line invoiced by its item.
    EXPECT_DOUBLE_EQ(LecturaDe(*ConexionGestion, QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK"))
                         .Fields(0)
                         .toDouble(),
                     5);
    Recordset lineas =
        LecturaDe(*ConexionGestion, QStringLiteral("SELECT CANTFAC FROM PDITEMS ORDER BY ITEM"));
    QList<double> facturadas;
    for (; !lineas.Eof(); lineas.MoveNext())
        facturadas << lineas.Fields(0).toDouble();
    // Both lines are of article A1, so the article alone cannot tell them apart. The quantities 2
    // and 3 land correctly only if the import goes by the ITEMPED of each item.
    EXPECT_EQ(facturadas, (QList<double>{2, 3}));
    EXPECT_TRUE(finales.isEmpty());
}

// The rows of a query, each its columns joined by "|", the columns named left out.
QStringList filasDe(clsConexion &cn, const QString &consulta, const QStringList &fuera)
{
    QStringList filas;
    Recordset rst = LecturaDe(cn, consulta);
    for (; !rst.Eof(); rst.MoveNext()) {
        // A column is written as NAME=value, with a dash for null, so a null prints as NAME=- and
        // an empty text as NAME=. Values are trimmed, so padding at either end does not count as a
        // difference.
        QStringList campos;
        for (int i = 0; i < rst.FieldCount(); ++i)
            if (!fuera.contains(rst.FieldName(i).toUpper()))
                campos << rst.FieldName(i).toUpper() + QLatin1Char('=') +
                              (rst.Fields(i).isNull() ? QStringLiteral("-")
                                                      : rst.Fields(i).toString().trimmed());
        filas << campos.join(QLatin1Char('|'));
    }
    return filas;
}

// Sends a receipt and a transfer from the branch, checks what they do to stock, average cost and
// serial numbers in the central house, and repeats the import to prove that it does not post
// twice.
TEST_P(DosEmpresasConsolidadas, LosMovimientosDeStockDeLaSucursalLleganALaCasaCentral)
{
    // Run once in each company after it is opened, since both need the two voucher codes.
    const auto codigos = [] {
        // A receipt that recomputes the average cost and a transfer.
        for (const char *fila :
             {"'SI121CP','Recepcion      CP    ESS'", "'SI121TR','Transferencia  VM    TNN'"})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                QString::fromLatin1(fila) + QLatin1Char(')')));
    };
    abroEmpresa(QStringLiteral("Origen"), *origen);
    codigos();
    // The receipt brings in 5 of A1 at 20 and 1 of S1 with serial number X-1. The transfer moves 2
    // of A1 with two items, an exit from deposit 01 and an entry into 02.
    for (const char *sentencia :
         {"INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,NROSERIE,DESPACHO,PARTIDA) VALUES "
          "('A1','Tornillo','S','N','N','N'), ('S1','Motor','S','S','N','N')",
          "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,COMENTARIO) VALUES "
          "('2026-12-01','CP','000100000001','R','','D''Amico 10%'), "
          "('2026-12-01','TR','000100000002','R','',NULL)",
          "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,REGISTRO,ARTICULO,ES,SIGNO,"
          "BULTOS,UNIDADES,CANTALLE00,PRECIOML,GRAVT1ML,NOGRAVT1ML) VALUES "
          "('2026-12-01','CP','000100000001','R','0001','01','A1','E',1,5,5,5,20,100,0), "
          "('2026-12-01','CP','000100000001','R','0002','01','S1','E',1,1,1,1,100,100,0), "
          "('2026-12-01','TR','000100000002','R','0001','01','A1','S',-1,2,2,2,0,0,0), "
          "('2026-12-01','TR','000100000002','R','0002','02','A1','E',1,2,2,2,0,0,0)",
          "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,ARTICULO) VALUES "
          "('2026-12-01','CP','000100000001','R','0002','X-1','S1')",
          "INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES ('S1','X-1','01')"})
        ASSERT_TRUE(ConexionGestion->Execute(QString::fromLatin1(sentencia)))
            << sentencia << ": " << ConexionGestion->ErrDescription().toStdString();
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"),
                                                   intermedia.path() + QLatin1Char('/')));
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::PasoExportacion exportacion(QStringLiteral("Generación Movimientos de Stock"));
    Consolidador::GeneracionMovStock generacion;
    Consolidador::GeneracionMovStock::Seleccion s;
    s.tipoCasa = QStringLiteral("S");
    // One day is enough because both vouchers have the same date.
    s.desde = s.hasta = QDate(2026, 12, 1);
    // The limits are the two codes themselves, so both ends of the range have to be included for
    // the count of two to hold.
    s.codigoDesde = QStringLiteral("CP");
    s.codigoHasta = QStringLiteral("TR");
    ASSERT_EQ(generacion.Corro(exportacion, s), Consolidador::PasoExportacion::Fin::Terminado);
    ASSERT_EQ(generacion.Copiados(), 2);
    // What the import sets or the export stamps is left out of the comparison.
    const QStringList cambiadas = {"FECTRANS", "ES",      "PUCML",   "PUCME",  "PPPML", "PPPME",
                                   "DESPACHO", "PARTIDA", "FECALTA", "FECMOD", "USRMOD"};
    const QString cabezas = QStringLiteral("SELECT * FROM ITCABEZA ORDER BY NROCOMP");
    const QString items = QStringLiteral("SELECT * FROM ITITEMS ORDER BY NROCOMP, ITEM");
    // filasDe leaves out the columns in cambiadas, here and again in Destino, so both sides are
    // reduced in the same way before they are compared as text.
    const QStringList cabezasEnviadas = filasDe(*ConexionGestion, cabezas, cambiadas);
    const QStringList itemsEnviados = filasDe(*ConexionGestion, items, cambiadas);
    // Each item sent must have been stamped. The alias N gives the count one column name on both
    // engines, so the row reads N=0.
    EXPECT_EQ(filasDe(*ConexionGestion,
                      QStringLiteral("SELECT COUNT(*) AS N FROM ITITEMS WHERE FECTRANS IS NULL"),
                      {}),
              QStringList{QStringLiteral("N=0")});
    Consolidador::LiberoConexionesSalida();

    abroEmpresa(QStringLiteral("Destino"), *destino);
    codigos();
    // A1 starts in the central house with an average cost of 10, which the receipt has to blend
    // with its own price of 20.
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral(
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,NROSERIE,DESPACHO,PARTIDA,PPPML) VALUES "
        "('A1','Tornillo','S','N','N','N',10), ('S1','Motor','S','S','N','N',0)")));
    // The 5 units already there weigh as much as the 5 that arrive. An empty stock would hide
    // whether the old cost takes part in the average.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS) "
                       "VALUES ('A1','01','0','0',5,5)")));
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"),
                                                   intermedia.path() + QLatin1Char('/')));
    // The import object comes from the caller, so its counters can be read after the run. The
    // lambda forgets the earlier dialogs and queues the two answers again, and can therefore be
    // used for both imports.
    const auto importo = [this](Consolidador::ActualizacionMovStock &importacion) {
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        Consolidador::PasoImportacion paso(QStringLiteral("Actualización de Movimientos de Stock"));
        EXPECT_EQ(paso.Corro(importacion.Paso()), Consolidador::PasoImportacion::Fin::Terminado);
    };
    Consolidador::ActualizacionMovStock importacion;
    importo(importacion);
    // Counts the two vouchers, not their four items.
    EXPECT_EQ(importacion.Altas(), 2);
    EXPECT_EQ(filasDe(*ConexionGestion, cabezas, cambiadas), cabezasEnviadas);
    EXPECT_EQ(filasDe(*ConexionGestion, items, cambiadas), itemsEnviados);
    EXPECT_EQ(filasDe(*ConexionGestion,
                      QStringLiteral("SELECT COUNT(*) AS N FROM ITCABEZA WHERE FECTRANS IS NULL"),
                      {}),
              QStringList{QStringLiteral("N=0")});
    // Stock per deposit: 5 + 5 - 2 in 01 and 2 in 02; the average cost (5 x 10 + 100) / 10.
    EXPECT_EQ(filasDe(*ConexionGestion,
                      QStringLiteral("SELECT ARTICULO, DEPOSITO, CAST(UNIDADES AS INTEGER) AS U "
                                     "FROM STOCK WHERE UNIDADES<>0 ORDER BY ARTICULO, DEPOSITO"),
                      {}),
              (QStringList{"ARTICULO=A1|DEPOSITO=01|U=8", "ARTICULO=A1|DEPOSITO=02|U=2",
                           "ARTICULO=S1|DEPOSITO=01|U=1"}));
    // The cost is compared as whole cents so that the way each engine prints decimals does not
    // matter: (50 + 100) / 10 = 15, which times 100 reads P=1500.
    EXPECT_EQ(filasDe(*ConexionGestion,
                      QStringLiteral("SELECT CAST(ROUND(PPPML * 100) AS INTEGER) AS P FROM "
                                     "ARTICULO WHERE NUMERO='A1'"),
                      {}),
              QStringList{QStringLiteral("P=1500")});
    // The serial number has to arrive tied to its article, not merely the item that mentions it.
    EXPECT_EQ(
        filasDe(*ConexionGestion, QStringLiteral("SELECT NROSERIE, ARTICULO FROM ITSERIE"), {}),
        QStringList{QStringLiteral("NROSERIE=X-1|ARTICULO=S1")});

    // A second import finds both there and changes nothing.
    Consolidador::ActualizacionMovStock otra;
    // The intermediate file is still open from the first import, so the second run meets the same
    // two vouchers.
    importo(otra);
    EXPECT_EQ(otra.Altas(), 0);
    EXPECT_EQ(filasDe(*ConexionGestion, items, cambiadas), itemsEnviados);
    // The sum is the 8 and 2 units of the two deposits. Posting the receipt again would raise it
    // by 5.
    EXPECT_EQ(filasDe(*ConexionGestion,
                      QStringLiteral("SELECT CAST(SUM(UNIDADES) AS INTEGER) AS U FROM STOCK WHERE "
                                     "ARTICULO='A1'"),
                      {}),
              QStringList{QStringLiteral("U=10")});
    EXPECT_TRUE(finales.isEmpty());
}

// Moves three kinds of supplier documents through one intermediate file and imports them twice.
// The second time, each one must be reported and nothing may change.
TEST_P(DosEmpresasConsolidadas, LosDocumentosDeProveedoresDeUnaLleganALaOtraYUnaSegundaVezNo)
{
    const auto ejecuto = [](const char *sentencia) {
        ASSERT_TRUE(ConexionGestion->Execute(QString::fromLatin1(sentencia)))
            << sentencia << ": " << ConexionGestion->ErrDescription().toStdString();
    };
    // The supplier and the two articles are put in both companies, because the documents name them
    // by number.
    const auto comunes = [&ejecuto] {
        ejecuto("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('P01','Uno')");
        ejecuto("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo'), ('A2','Tuerca')");
    };
    abroEmpresa(QStringLiteral("Origen"), *origen);
    comunes();
    // Two withholdings; a transitory order with two items and one without; a purchase order with
    // a line pending and one received.
    for (const char *sentencia :
         {"INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,IMPRETEN) VALUES "
          "('G','P01','2026-12-01','000100000001',100), ('I','P01','2026-12-02','000100000002',"
          "12.5)",
          "INSERT INTO OPCABEZA (PROVEEDOR,NUMERO,FECEMISION) VALUES "
          "('P01','000100000001','2026-12-03'), ('P01','000100000002','2026-12-03')",
          "INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,NROCOMP,CODCOMP,IMPORTE) VALUES "
          "('P01','000100000001','0001','000100000011','FP',100), "
          "('P01','000100000001','0002','000100000012','FP',250.75)",
          "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,FECEMISION) VALUES "
          "('P01','000000000001','2026-12-04')",
          "INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,CANTPED,CANTREC) VALUES "
          "('P01','000000000001','0001','A1',10,4), ('P01','000000000001','0002','A2',5,5)"})
        ejecuto(sentencia);
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"),
                                                   intermedia.path() + QLatin1Char('/')));
    const QDate desde(2026, 12, 1), hasta(2026, 12, 31);
    // Takes the run as a function because the three exports have different parameters. It queues
    // the acceptance, makes a step with the given title, and expects the run to finish.
    const auto exporto = [this](const QString &titulo, const auto &corro) {
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        Consolidador::PasoExportacion paso(titulo);
        EXPECT_EQ(corro(paso), Consolidador::PasoExportacion::Fin::Terminado)
            << titulo.toStdString();
    };
    // Only the start date is given, the second being a null QDate, and both withholdings are still
    // expected to travel.
    exporto(QStringLiteral("Generación de Retenciones"), [&](Consolidador::PasoExportacion &paso) {
        Consolidador::Retenciones::Generacion retenciones;
        return retenciones.Corro(paso, {desde, QDate(), QString(), QStringLiteral("S")});
    });
    exporto(QStringLiteral("Generación de Ordenes de Pago Transitorias"),
            [&](Consolidador::PasoExportacion &paso) {
                Consolidador::GeneracionODPT ordenes;
                return ordenes.Corro(paso, {desde, hasta, QString(), QStringLiteral("S")});
            });
    // The order has one line with 10 asked for and 4 received, which is pending, and another with
    // 5 and 5, which is complete and must stay behind.
    exporto(
        QStringLiteral("Generación de Ordenes de Compras"),
        [&](Consolidador::PasoExportacion &paso) {
            Consolidador::OrdenesCompra::Generacion ordenes;
            return ordenes.Corro(paso, {QString(), QString(), desde, hasta, QStringLiteral("S")});
        });
    // The stamps are each company's own; only the pending lines of an order travel, and an
    // order without items does not.
    const QStringList sellos = {QStringLiteral("FECTRANS")};
    // Two statements choose what should travel: the transitory order that has items, and the order
    // lines still pending. They run unchanged in Destino, where the separate count of OPCABEZA
    // shows that the other order did not slip in.
    const QStringList consultas = {
        QStringLiteral("SELECT * FROM RETENCIO ORDER BY NRORETEN"),
        QStringLiteral("SELECT * FROM OPCABEZA WHERE NUMERO='000100000001'"),
        QStringLiteral("SELECT * FROM OPITEMS ORDER BY NUMERO, ITEM"),
        QStringLiteral("SELECT * FROM OCCABEZA ORDER BY NUMERO"),
        QStringLiteral("SELECT * FROM OCITEMS WHERE CANTPED > CANTREC ORDER BY NUMERO, ITEM")};
    // Kept as text, one list for each statement, and compared by index after the import.
    QList<QStringList> enviadas;
    for (const QString &consulta : consultas)
        enviadas << filasDe(*ConexionGestion, consulta, sellos);
    // The order that was not sent keeps its stamp null, so the export marks what it copied and not
    // whatever the dates select.
    EXPECT_EQ(filasDe(*ConexionGestion,
                      QStringLiteral("SELECT NUMERO FROM OPCABEZA WHERE FECTRANS IS NULL"), {}),
              QStringList{QStringLiteral("NUMERO=000100000002")});
    Consolidador::LiberoConexionesSalida();

    abroEmpresa(QStringLiteral("Destino"), *destino);
    comunes();
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"),
                                                   intermedia.path() + QLatin1Char('/')));
    // Returns the notes that the step reports while it runs. A first import can ignore them; the
    // repeated ones compare them with the expected duplicates.
    const auto importo = [this](const QString &titulo, auto &importacion) {
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        Consolidador::PasoImportacion paso(titulo);
        QStringList notas;
        // The function writes into a local list by reference. That is sound because the step and
        // the list both live until this lambda returns.
        paso.AlNovedad([&notas](const Recordset &, const QString &nota) { notas << nota; });
        EXPECT_EQ(paso.Corro(importacion.Paso()), Consolidador::PasoImportacion::Fin::Terminado)
            << titulo.toStdString();
        return notas;
    };
    // The three imports read the one file in turn, each with an object of its own, so their counts
    // stay separate.
    Consolidador::Retenciones::Actualizacion retenciones;
    importo(QStringLiteral("Actualización de Retenciones"), retenciones);
    Consolidador::ActualizacionODPT transitorias;
    importo(QStringLiteral("Actualización de Ordenes de Pago Transitorias"), transitorias);
    Consolidador::OrdenesCompra::Actualizacion compras;
    importo(QStringLiteral("Actualización de Ordenes de Compras"), compras);
    // Two withholdings, the one transitory order with items, and the single purchase order.
    EXPECT_EQ(retenciones.Altas(), 2);
    EXPECT_EQ(transitorias.Altas(), 1);
    EXPECT_EQ(compras.Altas(), 1);
    // What arrived is kept as well, so that the state after the repeated imports can be compared
    // with the state after the first.
    QList<QStringList> llegadas;
    for (qsizetype i = 0; i < consultas.size(); ++i) {
        SCOPED_TRACE(consultas[i].toStdString());
        llegadas << filasDe(*ConexionGestion, consultas[i], sellos);
        EXPECT_EQ(llegadas.last(), enviadas[i]);
    }
    EXPECT_EQ(filasDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) AS N FROM OPCABEZA"), {}),
              QStringList{QStringLiteral("N=1")});
    // What arrived is stamped as it arrived.
    for (const char *tabla : {"RETENCIO", "OPCABEZA", "OCCABEZA"})
        EXPECT_EQ(filasDe(*ConexionGestion,
                          QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE FECTRANS IS NULL")
                              .arg(QString::fromLatin1(tabla)),
                          {}),
                  QStringList{QStringLiteral("N=0")})
            << tabla;

    // A second import finds every document there, adds nothing and lists each as a duplicate.
    Consolidador::Retenciones::Actualizacion otras;
    // One note for each of the two withholdings; a single note or a third would fail as much as a
    // different text.
    EXPECT_EQ(importo(QStringLiteral("Actualización de Retenciones"), otras),
              (QStringList{"Alta Duplicada", "Alta Duplicada"}));
    Consolidador::ActualizacionODPT otrasTransitorias;
    EXPECT_EQ(
        importo(QStringLiteral("Actualización de Ordenes de Pago Transitorias"), otrasTransitorias),
        QStringList{QStringLiteral("Alta Duplicada")});
    // The company name is set around the listing alone and cleared once the text is there, as it
    // is a global that other tests would see.
    DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Destino S.A.");
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    // The repeated import of purchase orders runs inside a listing, so its duplicates are checked
    // as the user would read them on paper.
    Consolidador::OrdenesCompra::Actualizacion otrasCompras;
    bool impreso = false;
    // EnTexto hands the listing a print record, runs the function and gives back the text. The
    // outcome of the printing comes apart, in impreso.
    const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
        intermedia.filePath(QStringLiteral("ordenes.txt")),
        [&otrasCompras](RegistroListado &r) {
            Consolidador::ListadoNovedades listado(
                r, Consolidador::ListadoNovedades::Titulo(QStringLiteral("Ordenes de Compra")),
                Consolidador::OrdenesCompra::Actualizacion::Cabecera(),
                {QStringLiteral("Proveedor"), QStringLiteral("Comprobante"),
                 QStringLiteral("Observaciones")});
            Consolidador::PasoImportacion paso(
                QStringLiteral("Actualización de Ordenes de Compras"));
            // Connects the import to the paper: for each document reported, LineaNovedad turns the
            // row and its note into a line and cells, which are printed as the import goes on.
            paso.AlNovedad([&listado](const Recordset &fila, const QString &nota) {
                QStringList celdas;
                listado.Linea(
                    Consolidador::OrdenesCompra::Actualizacion::LineaNovedad(fila, nota, celdas),
                    celdas);
            });
            // The outcome is held in a variable because the totals can be printed only after the
            // import has counted, and Termino, which needs the outcome, comes last.
            const bool terminado =
                paso.Corro(otrasCompras.Paso()) == Consolidador::PasoImportacion::Fin::Terminado;
            listado.Totales(otrasCompras.Totales(), 3);
            return listado.Termino(terminado);
        },
        impreso);
    DatosGenerales.NombreEmpresa.clear();
    // Both are required before going on: texto is dereferenced below, and a text from a printing
    // that did not end well would prove nothing.
    ASSERT_TRUE(texto && impreso);
    QFile esperado(RutasDePrueba::DelArbol(
        QStringLiteral("tests/consolidator/esperados/novedades_ordenes_compra_repetidas.txt")));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    // The whole listing must match the expected file. Both sides are read as Latin-1, so accented
    // letters compare byte for byte and a failure prints readable text.
    EXPECT_EQ(QString::fromLatin1(*texto), QString::fromLatin1(esperado.readAll()));
    EXPECT_EQ(otrasCompras.Altas(), 0);
    // Compared with the rows as they stood after the first import, so that a duplicate that
    // changed or added a row would show.
    for (qsizetype i = 0; i < consultas.size(); ++i)
        EXPECT_EQ(filasDe(*ConexionGestion, consultas[i], sellos), llegadas[i]);
    EXPECT_TRUE(finales.isEmpty());
}

// The supplier counterpart of the customer account test: an invoice and the payment order applied
// to it, plus two allocation rows, imported twice.
TEST_P(DosEmpresasConsolidadas, LaCuentaDeUnProveedorLlegaALaOtraConSusSaldosRehechos)
{
    // Like the other helpers of this kind it works on the company open at the time, so it fills
    // both in turn.
    const auto ejecuto = [](const QString &sentencia) {
        ASSERT_TRUE(ConexionGestion->Execute(sentencia))
            << sentencia.toStdString() << ": " << ConexionGestion->ErrDescription().toStdString();
    };
    abroEmpresa(QStringLiteral("Origen"), *origen);
    // An invoice of 100 with a rate, a perception and two allocations; a payment order of 60
    // applied to it.
    for (const char *fila :
         {"CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,FECEMISION,FECCONTAB,LETRA,NROREAL,CONDCOMPRA,"
          "SIGNOSALDO) VALUES ('P01','000100000001','FP','2026-12-01','2026-12-01','A',"
          "'000100000001','001',1)",
          "CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,FECEMISION,FECCONTAB,LETRA,NROREAL,SIGNOSALDO) "
          "VALUES ('P01','000100000002','OP','2026-12-02','2026-12-02','X','000100000002',1)",
          "CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,ALICUOTA,GRAVADOML,IVAML) VALUES "
          "('P01','000100000001','FP','1',21,82.64,17.36)",
          "CTAPROPERCEP (PROVEEDOR,NROINTERNO,CODIGO,JURISDICCION) VALUES ('P01','000100000001',"
          "'FP','01')",
          "IMPUTAC (PROVEEDOR,NROINTERNO,CODIGO,RENGLON) VALUES ('P01','000100000001','FP','001'), "
          "('P01','000100000001','FP','002')",
          "CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,FECCONTAB,LETRA,"
          "NROREAL,SIGNO,SIGNOSALDO,TOTALML,TOTALME,SALDOML) VALUES ('P01','000100000001','FP',"
          "'000000000000','FP','000100000001','2026-12-01','A','000100000001',1,1,100,0,40)",
          "CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,FECCONTAB,LETRA,"
          "NROREAL,SIGNO,SIGNOSALDO,TOTALML,TOTALME,SALDOML) VALUES ('P01','000100000002','OP',"
          "'000000000000','OP','000100000002','2026-12-02','X','000100000002',-1,1,60,0,0)",
          "CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,FECCONTAB,LETRA,"
          "NROREAL,SIGNO,SIGNOSALDO,TOTALML,TOTALME) VALUES ('P01','000100000001','FP',"
          "'000100000002','OP','000100000002','2026-12-02','X','000100000002',-1,1,60,0)"})
        ejecuto(QStringLiteral("INSERT INTO ") + QString::fromLatin1(fila));
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"),
                                                   intermedia.path() + QLatin1Char('/')));
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::GeneracionCuentaProveedor cuenta;
    Consolidador::PasoExportacion exportacion(
        QStringLiteral("Generación de Cuentas Corrientes Acreedoras"));
    // The range takes in the invoice of the first of December and the payment order of the second.
    ASSERT_EQ(cuenta.Corro(exportacion, {QDate(2026, 12, 1), QDate(2026, 12, 31), QString(),
                                         QStringLiteral("S")}),
              Consolidador::PasoExportacion::Fin::Terminado);
    // The stamps and the balances (also the supplier side's third) are each company's own.
    const auto propias = [](const QString &columna) {
        // The prefix covers the balance columns in one test, SALDOML and SALDOME among them, so
        // none of the balances is compared between the companies.
        return columna == QLatin1String("FECTRANS") || columna.startsWith(QLatin1String("SALDOM"));
    };
    const QStringList consultas = {
        QStringLiteral("SELECT * FROM CTAPROCOMP ORDER BY PROVEEDOR, NROINTERNO, CODIGO"),
        QStringLiteral("SELECT * FROM CTAPRO ORDER BY PROVEEDOR, CABEZA, CODCABEZA, APLICADO, "
                       "CODAPLICAD"),
        QStringLiteral("SELECT * FROM CTAPROTASAS ORDER BY NROINTERNO, TASA"),
        QStringLiteral("SELECT * FROM CTAPROPERCEP ORDER BY NROINTERNO, JURISDICCION"),
        QStringLiteral("SELECT * FROM IMPUTAC ORDER BY NROINTERNO, RENGLON")};
    // Read before the connections are released and Destino is opened, for the same reason as in
    // the other tests.
    QList<Filas> exportadas;
    for (const QString &consulta : consultas)
        exportadas << filas(*ConexionGestion, consulta, propias);
    // Both account tables must come out of the export without a row that lacks its stamp.
    for (const char *tabla : {"CTAPRO", "CTAPROCOMP"})
        EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE "
                                                           "FECTRANS IS NULL")
                                                .arg(QString::fromLatin1(tabla)))
                      .toInt(),
                  0)
            << tabla;
    Consolidador::LiberoConexionesSalida();

    abroEmpresa(QStringLiteral("Destino"), *destino);
    // Destino receives the codes FP and OP, the condition 001 and the supplier P01, which the
    // arriving documents mention.
    for (const char *fila : {"TABLAS (CLAVE,FUNCION) VALUES ('SI121FP','Factura        FP')",
                             "TABLAS (CLAVE,FUNCION) VALUES ('SI121OP','Orden de Pago  OP')",
                             "TABLAS (CLAVE,FUNCION) VALUES ('SI081001','Contado                 "
                             "      N')",
                             "PROVEEDO (NUMERO,RAZONSOC) VALUES ('P01','Uno')"})
        ejecuto(QStringLiteral("INSERT INTO ") + QString::fromLatin1(fila));
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"),
                                                   intermedia.path() + QLatin1Char('/')));
    // Used for both imports: it clears the earlier dialogs and queues a yes and an acceptance each
    // time, as each run asks again.
    const auto importo = [this](ActualizacionCuenta &importacion) {
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        Consolidador::PasoImportacion paso(
            QStringLiteral("Actualización de Cuentas Corrientes Acreedoras"));
        EXPECT_EQ(paso.Corro(importacion.Paso()), Consolidador::PasoImportacion::Fin::Terminado);
    };
    // The class is the one that imports the customer account; the side passed here turns it to the
    // supplier tables. Both imports of this test have to be given it.
    ActualizacionCuenta importacion(Consolidador::LadoCuenta::Proveedores());
    importo(importacion);
    // The invoice and the payment order are two documents, although CTAPRO gets three rows.
    EXPECT_EQ(importacion.Altas(), 2);
    QList<Filas> llegadas;
    for (qsizetype i = 0; i < consultas.size(); ++i) {
        SCOPED_TRACE(consultas[i].toStdString());
        // The rows as they arrived serve twice: compared now with those sent, and later with what
        // the second import leaves.
        llegadas << filas(*ConexionGestion, consultas[i], propias);
        comparo(exportadas[i], llegadas.last());
    }
    // Each head's balance is its rows': the invoice 100 - 60, the order -60.
    const auto saldos = [] {
        // Reads the head rows afresh on each call, so the same lambda gives the balances after the
        // first import and after the second.
        QList<double> cabezas;
        Recordset rst =
            LecturaDe(*ConexionGestion, QStringLiteral("SELECT SALDOML FROM CTAPRO WHERE "
                                                       "APLICADO='000000000000' ORDER BY CABEZA"));
        for (; !rst.Eof(); rst.MoveNext())
            cabezas << rst.Fields(0).toDouble();
        return cabezas;
    };
    // Origen was filled with a balance of 0 for the payment order, so the -60 can only come from
    // the rebuild in Destino.
    EXPECT_EQ(saldos(), (QList<double>{40, -60}));

    // A second import finds both there and changes nothing.
    ActualizacionCuenta otra(Consolidador::LadoCuenta::Proveedores());
    importo(otra);
    EXPECT_EQ(otra.Altas(), 0);
    // The comparison is with what Destino held after the first import, not with Origen, so it
    // shows that the second one left the rows alone.
    for (qsizetype i = 0; i < consultas.size(); ++i)
        comparo(llegadas[i], filas(*ConexionGestion, consultas[i], propias));
    // Applying the payment again would lower the invoice from 40 to -20, so the same balances show
    // that nothing was applied twice.
    EXPECT_EQ(saldos(), (QList<double>{40, -60}));
    EXPECT_TRUE(finales.isEmpty());
}

// Names each pair by its two engines joined with an A, the first being the engine of Origen by its
// place in the pair. googletest needs these names to be unique, and the four pairs differ in at
// least one engine.
std::string NombreDePar(const testing::TestParamInfo<ParDeMotores> &info)
{
    // NombreDeMotor expects the information of a test with a single engine, so each half of the
    // pair is wrapped in one that carries the index of the pair.
    const auto nombre = [&info](MotorDePrueba motor) {
        return NombreDeMotor(testing::TestParamInfo<MotorDePrueba>(motor, info.index));
    };
    return nombre(info.param.first) + "A" + nombre(info.param.second);
}

// Two pairs cross the engines, one in each direction, and two keep the same engine on both sides.
// A failure in the crossed pairs alone therefore points to the conversion between engines and not
// to the step itself.
INSTANTIATE_TEST_SUITE_P(
    , DosEmpresasConsolidadas,
    testing::Values(ParDeMotores{MotorDePrueba::Sqlite, MotorDePrueba::Postgres},
                    ParDeMotores{MotorDePrueba::Postgres, MotorDePrueba::Sqlite},
                    ParDeMotores{MotorDePrueba::Sqlite, MotorDePrueba::Sqlite},
                    ParDeMotores{MotorDePrueba::Postgres, MotorDePrueba::Postgres}),
    NombreDePar);

} // namespace
