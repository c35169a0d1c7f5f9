// The one posting frame, shown on a stand-in document that is nothing but its description: an
// origin, one writer of one table, the articles it moves and how its pending row reads back. It
// is numbered, posted, resumed after its owner is gone, retried after a deadlock and refused
// when another workstation posted it, all by the frame.

#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "DialogosEnTransaccion.h"
#include "EmpresaDePrueba.h"
#include "PosteoDocumento.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QSqlError>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using PosteoDocumento::Fin;

const QString kOrigen = QStringLiteral("PD");
const QString kTitulo = QStringLiteral("Documento de Prueba");
const QString kClave = QStringLiteral("SI091PD0001A");

// The stand-in document: its number, amount and articles travel in its session text as
// "amount;article,article"; posting it writes one row of its own table.
struct DocumentoDePrueba
{
    QString numero;
    double importe = 0;
    QStringList articulos;

    QByteArray Sesion() const
    {
        return (QString::number(importe) + QLatin1Char(';') + articulos.join(QLatin1Char(',')))
            .toUtf8();
    }
    static DocumentoDePrueba DeFila(const ComprobantePendiente::Datos &d)
    {
        const QStringList partes = QString::fromUtf8(d.sesion).split(QLatin1Char(';'));
        return {d.numero, partes.value(0).toDouble(),
                partes.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts)};
    }
    ComprobantePendiente::Datos Fila() const
    {
        return {kClave,
                1,
                numero,
                QStringLiteral("PD"),
                QStringLiteral("A"),
                QStringLiteral("N"),
                QString(),
                Sesion()};
    }
    // Its whole description to the frame.
    PosteoDocumento::Posteo Posteo() const
    {
        PosteoDocumento::Posteo p;
        p.titulo = kTitulo;
        p.articulos = [a = articulos] { return a; };
        p.escritores.emplace_back([n = numero, i = importe] {
            qint32 filas = 0;
            return RutinasBaseDatos::EjecutoContando(
                       QStringLiteral("INSERT INTO DOCPRUEBA (NUMERO,IMPORTE) VALUES (?,?)"),
                       {n, i}, *ConexionGestion, kTitulo, filas) &&
                   filas == 1;
        });
        return p;
    }
    static PosteoDocumento::Documento Documento()
    {
        return {kOrigen,
                kTitulo,
                [](const ComprobantePendiente::Datos &d) -> std::optional<PosteoDocumento::Posteo> {
                    if (d.sesion.isEmpty())
                        return std::nullopt;
                    return DeFila(d).Posteo();
                },
                QStringLiteral("al abrir de nuevo la prueba"),
                {}};
    }
};

class PosteoEnElMarco : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral("CREATE TABLE DOCPRUEBA (NUMERO VARCHAR(12) PRIMARY KEY, "
                               "IMPORTE DOUBLE PRECISION)"));
        for (const char *a : {"B2", "A1"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('%1','x')")
                        .arg(QLatin1String(a)));
    }
    void TearDown() override
    {
        ConexionGestion->setInterceptor({});
        EmpresaDePrueba::TearDown();
    }

    // The document numbered through the frame, its pending row held by `fila`.
    DocumentoDePrueba numerado(ComprobantePendiente &fila, double importe)
    {
        DocumentoDePrueba d{{}, importe, {QStringLiteral("B2"), QStringLiteral("A1")}};
        const bool tomado = PosteoDocumento::Numero(
            fila,
            [&d] {
                QString clave = kClave;
                int casilla = 1;
                d.numero =
                    QStringLiteral("0001") + RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0);
                return d.numero.size() == 12;
            },
            [&d] { return d.Fila(); }, kTitulo);
        EXPECT_TRUE(tomado);
        return d;
    }
    QStringList documentos()
    {
        return columna(QStringLiteral("SELECT NUMERO || '|' || CAST(IMPORTE AS INTEGER) FROM "
                                      "DOCPRUEBA ORDER BY NUMERO"));
    }
    QStringList pendientes()
    {
        return columna(QStringLiteral("SELECT NUMERO FROM FACPENDIENTES WHERE ORIGEN = 'PD' "
                                      "ORDER BY NUMERO"));
    }
    // The statement given refused as a deadlock its first `rechazos` times.
    void rechazo(const QString &inicio, int rechazos, int &corridas)
    {
        ConexionGestion->setInterceptor(
            [inicio, rechazos, &corridas](const QString &s) -> std::optional<QSqlError> {
                if (!s.startsWith(inicio) || ++corridas > rechazos)
                    return std::nullopt;
                return QSqlError(QStringLiteral("deadlock detected"),
                                 QStringLiteral("deadlock detected"), QSqlError::StatementError,
                                 QStringLiteral("40P01"));
            });
    }
};

// Numbered, its pending row keeps it; posted, the row goes in the same transaction as the
// document's own write, and what follows the commit runs once, outside the transaction.
TEST_P(PosteoEnElMarco, AStandInIsNumberedAndPostedWithItsPendingRowGoneInOneTransaction)
{
    ComprobantePendiente fila(kOrigen);
    const DocumentoDePrueba d = numerado(fila, 150);
    EXPECT_EQ(d.numero, QStringLiteral("000100000001"));
    EXPECT_EQ(pendientes(), QStringList{d.numero});

    QStringList sentencias;
    ConexionGestion->setInterceptor([&sentencias](const QString &s) -> std::optional<QSqlError> {
        sentencias << s.section(QLatin1Char(' '), 0, 3);
        return std::nullopt;
    });
    PosteoDocumento::Posteo p = d.Posteo();
    QList<bool> enTransaccion;
    p.registrado = [&enTransaccion] { enTransaccion << ConexionGestion->EnTransaccion(); };
    EXPECT_EQ(PosteoDocumento::Registro(p, &fila), Fin::Registrado);
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(enTransaccion, QList<bool>{false});
    EXPECT_FALSE(fila.Tiene()) << "the row let go";
    EXPECT_EQ(documentos(), QStringList{QStringLiteral("000100000001|150")});
    EXPECT_TRUE(pendientes().isEmpty());
    // The pending row first, then the articles in key order where the engine locks rows, then
    // the document's write.
    QStringList esperadas{QStringLiteral("DELETE FROM FACPENDIENTES WHERE")};
    if (GetParam() == MotorDePrueba::Postgres)
        esperadas << QStringLiteral("SELECT NUMERO FROM ARTICULO");
    esperadas << QStringLiteral("INSERT INTO DOCPRUEBA (NUMERO,IMPORTE)");
    QStringList vistas;
    for (const QString &s : sentencias)
        if (!s.startsWith(QLatin1String("SAVEPOINT")) && !s.startsWith(QLatin1String("RELEASE")))
            vistas << s;
    EXPECT_EQ(vistas.mid(0, esperadas.size()), esperadas);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// A number whose checks fail under it rolls the counter back and keeps no row.
TEST_P(PosteoEnElMarco, ANumberRefusedUnderItsTransactionLeavesTheCounterAndNoRow)
{
    ComprobantePendiente fila(kOrigen);
    const bool tomado = PosteoDocumento::Numero(
        fila,
        [] {
            QString clave = kClave;
            int casilla = 1;
            return RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0).isEmpty();
        },
        [] {
            return DocumentoDePrueba{QStringLiteral("000100000001"), 1, {}}.Fila();
        },
        kTitulo);
    EXPECT_FALSE(tomado);
    EXPECT_FALSE(fila.Tiene());
    EXPECT_TRUE(pendientes().isEmpty());
    ComprobantePendiente otra(kOrigen);
    EXPECT_EQ(numerado(otra, 1).numero, QStringLiteral("000100000001")) << "the number is free";
}

// Its owner gone (the window closed, the program ended) before the posting, the row is taken up
// by the frame from the description alone and posted; a second resume finds nothing. A row
// whose session does not read stays, and is told with where it is tried again.
TEST_P(PosteoEnElMarco, AStandInWhoseOwnerIsGoneIsResumedFromItsDescriptionAlone)
{
    {
        auto fila = std::make_unique<ComprobantePendiente>(kOrigen);
        numerado(*fila, 70);
        auto ilegible = std::make_unique<ComprobantePendiente>(kOrigen);
        ComprobantePendiente::Datos datos = DocumentoDePrueba{}.Fila();
        datos.numero = QStringLiteral("000100000099");
        datos.sesion.clear();
        ASSERT_TRUE(ilegible->Escribo(datos, kTitulo));
    }
    EXPECT_EQ(PosteoDocumento::ReanudoPendientes(DocumentoDePrueba::Documento()), 1);
    EXPECT_EQ(documentos(), QStringList{QStringLiteral("000100000001|70")});
    EXPECT_EQ(pendientes(), QStringList{QStringLiteral("000100000099")});
    EXPECT_EQ(dialogos.titulos(), (QStringList{kTitulo, kTitulo}));
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Se registraron 1 comprobantes que habían quedado pendientes."));
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              QStringLiteral("Quedan pendientes sin registrar los comprobantes 000100000099: se "
                             "reintentan al abrir de nuevo la prueba."));

    dialogos.olvido();
    EXPECT_EQ(PosteoDocumento::ReanudoPendientes(DocumentoDePrueba::Documento()), 0);
    EXPECT_EQ(documentos(), QStringList{QStringLiteral("000100000001|70")});
}

// A row its owner still holds is not resumed by another window; once let go, it is.
TEST_P(PosteoEnElMarco, AStandInHeldByALiveOwnerIsNotResumed)
{
    ComprobantePendiente fila(kOrigen);
    numerado(fila, 5);
    EXPECT_EQ(PosteoDocumento::ReanudoPendientes(DocumentoDePrueba::Documento()), 0);
    EXPECT_TRUE(documentos().isEmpty());
    fila.Suelto();
    EXPECT_EQ(PosteoDocumento::ReanudoPendientes(DocumentoDePrueba::Documento()), 1);
    EXPECT_EQ(documentos(), QStringList{QStringLiteral("000100000001|5")});
}

// A writer given up for a deadlock (on the server that has them: SQLite's transactions take the
// whole database at their begin): the attempt is rolled back and made again from the pending
// row on, up to three times; given up at every one, nothing is written, the row stays for the
// next Accept, the program goes on, and the failure is told once the transaction has let go.
using PosteoEnElMarcoAnteInterbloqueos = PosteoEnElMarco;
TEST_P(PosteoEnElMarcoAnteInterbloqueos, AStandInGivenUpForADeadlockIsMadeAgainAndAtMostThreeTimes)
{
    ComprobantePendiente fila(kOrigen);
    const DocumentoDePrueba d = numerado(fila, 20);
    const QString insercion = QStringLiteral("INSERT INTO DOCPRUEBA");
    {
        DialogosEnTransaccion alCeder(dialogos);
        int corridas = 0;
        rechazo(insercion, 3, corridas);
        int registrados = 0;
        PosteoDocumento::Posteo p = d.Posteo();
        p.registrado = [&registrados] { ++registrados; };
        EXPECT_EQ(PosteoDocumento::Registro(p, &fila), Fin::Fallido);
        EXPECT_EQ(corridas, 3);
        EXPECT_EQ(registrados, 0);
        EXPECT_FALSE(alCeder.enTransaccion.isEmpty());
        EXPECT_FALSE(alCeder.enTransaccion.contains(true));
    }
    EXPECT_TRUE(finales.isEmpty()) << "the program goes on";
    EXPECT_TRUE(documentos().isEmpty());
    EXPECT_EQ(pendientes(), QStringList{d.numero});
    ASSERT_TRUE(fila.Tiene()) << "held for the next Accept";

    // The next Accept, given up once: made again and posted.
    dialogos.olvido();
    int corridas = 0;
    rechazo(insercion, 1, corridas);
    EXPECT_EQ(PosteoDocumento::Registro(d.Posteo(), &fila), Fin::Registrado);
    EXPECT_EQ(corridas, 2);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(documentos(), QStringList{QStringLiteral("000100000001|20")});
    EXPECT_TRUE(pendientes().isEmpty());
}

// Another workstation posted the document meanwhile (its pending row is gone): nothing is
// written twice, and the document is told so by the frame's answer.
TEST_P(PosteoEnElMarco, AStandInWhosePendingRowIsGoneIsNotWrittenAgain)
{
    ComprobantePendiente fila(kOrigen);
    const DocumentoDePrueba d = numerado(fila, 9);
    ejecuto(QStringLiteral("DELETE FROM FACPENDIENTES"));
    int registrados = 0;
    PosteoDocumento::Posteo p = d.Posteo();
    p.registrado = [&registrados] { ++registrados; };
    EXPECT_EQ(PosteoDocumento::Registro(p, &fila), Fin::PorOtroPuesto);
    EXPECT_EQ(registrados, 0);
    EXPECT_TRUE(documentos().isEmpty());
    EXPECT_TRUE(fila.PorOtroPuesto());
}

// A second writer that fails takes the first one's write back with the whole posting: the
// transaction is real whatever the company's transaction switch says.
TEST_P(PosteoEnElMarco, AWriterThatFailsRollsBackTheWholePostingEvenWithTransactionsOff)
{
    ComprobantePendiente fila(kOrigen);
    const DocumentoDePrueba d = numerado(fila, 30);
    const bool antes = ConexionGestion->Transacciones;
    ConexionGestion->Transacciones = false;
    PosteoDocumento::Posteo p = d.Posteo();
    p.escritores.emplace_back([] { return false; });
    EXPECT_EQ(PosteoDocumento::Registro(p, &fila), Fin::Fallido);
    ConexionGestion->Transacciones = antes;
    EXPECT_TRUE(documentos().isEmpty());
    EXPECT_EQ(pendientes(), QStringList{d.numero});
    EXPECT_TRUE(fila.Tiene());
}

TMOX_MOTORES_DE_PRUEBA(PosteoEnElMarco);
INSTANTIATE_TEST_SUITE_P(, PosteoEnElMarcoAnteInterbloqueos,
                         testing::Values(MotorDePrueba::Postgres), NombreDeMotor);

} // namespace
