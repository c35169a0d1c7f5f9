// Deleting and annulling a posted supplier voucher on each engine: what the posting wrote goes,
// or stays zeroed with its perceptions; a payment order takes its exchange notes, withholdings
// and fund movement with it; the refusals leave everything as it was, a failure at any
// statement too, and another workstation's change or removal since the browser read the
// voucher is told instead of being lost.

#include "EliminacionProveedor.h"
#include "OtroPuesto.h"
#include "PosteoDePrueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace PruebasProveedores;
using Dialogos::Respuesta;

class EliminacionDeProveedor : public PosteoDeProveedor
{
protected:
    void SetUp() override
    {
        PosteoDeProveedor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        posteoFactura();
        m_tipo = m_c.tipo;
    }
    // The invoice checked and posted as 000100000001, with no audit row left.
    void posteoFactura()
    {
        m_c = factura();
        ASSERT_EQ(ControloComprobante(m_c, m_importes, m_asiento, QStringLiteral("T")),
                  std::nullopt);
        ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
    }

    // The voucher as the browser reads it, then removed in mode "E" or "A" with the answers
    // given to its questions.
    bool elimino(const QString &modo, const QString &interno = QStringLiteral("000100000001"),
                 const QString &codigo = QStringLiteral("FA"),
                 std::initializer_list<Respuesta> respuestas = {Respuesta::Si})
    {
        leo(interno, codigo);
        return eliminoLeido(modo, respuestas);
    }
    void leo(const QString &interno, const QString &codigo)
    {
        m_k.setConexionActiva(*ConexionGestion);
        m_fila.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(m_k.Leer(QStringLiteral("0000010"), interno, codigo));
        ASSERT_TRUE(m_fila.LeerPorInterno(QStringLiteral("0000010"), interno, codigo));
    }
    bool eliminoLeido(const QString &modo,
                      std::initializer_list<Respuesta> respuestas = {Respuesta::Si})
    {
        dialogos.olvido();
        for (const Respuesta r : respuestas)
            dialogos.respondo(r);
        return Elimina(m_k, m_fila, m_tipo, modo, QStringLiteral("T"));
    }
    QString ultimoMensaje() const
    {
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }
    // The credit note of 50 applied to the invoice.
    void aplicoNota()
    {
        m_c = factura();
        m_c.accion = QStringLiteral("A");
        m_c.codigo = QStringLiteral("NC");
        m_c.tipo.tipo = m_c.tipo.tipoOriginal = QStringLiteral("CP");
        m_c.tipo.signo = -1;
        m_c.nroReal = QStringLiteral("77");
        m_c.aplicado = QStringLiteral("000100000001");
        m_c.codigoAplicado = QStringLiteral("FA");
        m_importes = importes(50, 0, 0);
        m_asiento = asiento(50);
        ASSERT_EQ(posteo(numeros({QStringLiteral("000100000002")})), FinPosteo::Registrado);
    }

    ClsCtaprocomp m_k;
    ClsCtapro m_fila;
    TipoComprobante m_tipo;
};

TEST_P(EliminacionDeProveedor, DeletingLeavesNothingAndAnnullingKeepsZeroedRowsAndPerceptions)
{
    struct Caso
    {
        const char *modo;
        const char *comprobante, *libro, *tasas, *percepciones, *imputaciones, *auditoria;
    } const casos[] = {
        {"E", "", "", "0", "0", "0", "CP|E|0000010000100000001FA000000000000FA"},
        {"A", "000100000001|FA|000300001234|0|0|0|0|", "000100000001|FA|000000000000|FA|0|0", "0",
         "1", "0", "CP|A|0000010000100000001FA000000000000FA"},
    };
    const QStringList posteado = tablas();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.modo);
        ASSERT_TRUE(elimino(QString::fromLatin1(caso.modo)));
        const QStringList v = tablas();
        EXPECT_EQ(v[0], QString::fromLatin1(caso.comprobante));
        EXPECT_EQ(v[1], QString::fromLatin1(caso.libro));
        EXPECT_EQ(v[2], QString::fromLatin1(caso.tasas));
        EXPECT_EQ(v[3], QString::fromLatin1(caso.percepciones));
        EXPECT_EQ(v[4], QString::fromLatin1(caso.imputaciones));
        EXPECT_EQ(v[5], QString::fromLatin1(caso.auditoria));
        if (*caso.modo == 'A') {
            EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP WHERE PROVEEDOR="
                                           "'0000010' AND FECANULACION IS NOT NULL")),
                      QStringList{QStringLiteral("1")});
        }
        // The next case starts from the posted invoice again.
        ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP"));
        ejecuto(QStringLiteral("DELETE FROM CTAPRO"));
        ejecuto(QStringLiteral("DELETE FROM CTAPROPERCEP"));
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
        posteoFactura();
        ASSERT_EQ(tablas().mid(0, 5), posteado.mid(0, 5));
    }
    EXPECT_TRUE(finales.isEmpty());
}

// A note applied to the invoice keeps it from being deleted; the note deleted gives the head its
// balance back, and then the invoice goes.
TEST_P(EliminacionDeProveedor, ANoteAppliedStopsTheDeleteUntilItIsDeletedItself)
{
    aplicoNota();
    const QStringList conNota = tablas();
    EXPECT_FALSE(elimino(QStringLiteral("E")));
    EXPECT_EQ(
        ultimoMensaje(),
        QStringLiteral("El comprobante tiene aplicaciones. Primero elimine las aplicaciones."));
    EXPECT_EQ(tablas(), conNota);

    m_tipo.tipo = QStringLiteral("CP");
    ASSERT_TRUE(elimino(QStringLiteral("E"), QStringLiteral("000100000002"), QStringLiteral("NC")));
    EXPECT_EQ(tablas()[1], QStringLiteral("000100000001|FA|000000000000|FA|248|248"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP WHERE CODIGO='NC'")),
              QStringList{QStringLiteral("0")});

    m_tipo.tipo = QStringLiteral("FP");
    ASSERT_TRUE(elimino(QStringLiteral("E")));
    EXPECT_EQ(tablas()[1], QString());
}

// Each refusal says why and leaves every row as it was.
TEST_P(EliminacionDeProveedor, TheRefusalsSayWhyAndChangeNothing)
{
    struct Caso
    {
        const char *nombre, *modo;
        std::function<void()> preparo;
        std::initializer_list<Respuesta> respuestas;
        const char *mensaje;
    } const casos[] = {
        {"petty cash",
         "A",
         [this] { m_tipo.tipo = QStringLiteral("FF"); },
         {Respuesta::Si},
         "El movimiento corresponde a Fondo Fijo no podrá ser ELIMINADO ni ANULADO."},
        {"a transitory payment order lists it",
         "E",
         [this] {
             ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,NROCOMP,"
                                    "CODCOMP) VALUES ('0000010','00000042','001',"
                                    "'000100000001','FA')"));
         },
         {Respuesta::Si},
         "El comprobante esta asignado a la Orden de Pago Transitoria 00000042. Elimine el "
         "comprobante en la Orden de Pago Transitoria."},
        {"the user says No", "A", [] {}, {Respuesta::No}, "                      !!!"},
    };
    const QStringList antes = tablas();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        m_tipo = m_c.tipo;
        caso.preparo();
        EXPECT_FALSE(elimino(QString::fromLatin1(caso.modo), QStringLiteral("000100000001"),
                             QStringLiteral("FA"), caso.respuestas));
        EXPECT_TRUE(ultimoMensaje().startsWith(QString::fromUtf8(caso.mensaje)))
            << ultimoMensaje().toStdString();
        EXPECT_EQ(tablas(), antes);
        ejecuto(QStringLiteral("DELETE FROM OPITEMS"));
    }
}

// A failure at any statement of a delete or an annulment leaves every row as it was; the
// voucher then goes at the next try.
TEST_P(EliminacionDeProveedor, AFailureAtAnyStatementLeavesEverythingAsItWas)
{
    const QStringList antes = tablas();
    for (const char *modo : {"E", "A"}) {
        SCOPED_TRACE(modo);
        QStringList sentencias;
        {
            Transaccion ensayo(*ConexionGestion);
            leo(QStringLiteral("000100000001"), QStringLiteral("FA"));
            ConexionQueFalla registro(*ConexionGestion, 1 << 30);
            ASSERT_TRUE(eliminoLeido(QString::fromLatin1(modo)));
            sentencias = registro.sentencias();
        }
        ASSERT_EQ(tablas(), antes);
        int fallidas = 0;
        for (int enesima = 1; enesima <= sentencias.size(); ++enesima) {
            const QString &sentencia = sentencias[enesima - 1];
            if (sentencia.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
                continue;
            SCOPED_TRACE(sentencia.toStdString());
            bool hecho = true;
            leo(QStringLiteral("000100000001"), QStringLiteral("FA"));
            {
                ConexionQueFalla falla(*ConexionGestion, enesima);
                hecho = eliminoLeido(QString::fromLatin1(modo));
            }
            ++fallidas;
            EXPECT_FALSE(hecho);
            EXPECT_EQ(tablas(), antes);
        }
        EXPECT_GE(fallidas, 4) << "ledger row, voucher, its rows, audit";
    }
    EXPECT_TRUE(finales.isEmpty());
    ASSERT_TRUE(elimino(QStringLiteral("E")));
    EXPECT_EQ(tablas()[0], QString());
}

// What another workstation did to the voucher since this one read it stops the removal with
// its message: nothing is removed over a change nobody saw.
TEST_P(EliminacionDeProveedor, AnotherWorkstationsChangeOrRemovalSinceTheReadIsTold)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    struct Caso
    {
        const char *nombre, *modo;
        std::function<void()> otroHace;
        const char *mensaje;
    } const casos[] = {
        {"changed the reference", "E",
         [] {
             ClsCtaprocomp k;
             k.setConexionActiva(*ConexionGestion);
             ASSERT_TRUE(k.Leer(QStringLiteral("0000010"), QStringLiteral("000100000001"),
                                QStringLiteral("FA")));
             k.setREFERENCIA(QStringLiteral("Otra"));
             ASSERT_TRUE(k.Grabar(QStringLiteral("U")));
         },
         "Los datos han sido cambiados por otra terminal."},
        {"applied a note to it", "A", [this] { aplicoNota(); },
         "Los datos han sido cambiados por otra terminal."},
        {"deleted it", "A",
         [this] {
             ejecuto(QStringLiteral("DELETE FROM CTAPRO WHERE PROVEEDOR='0000010'"));
             ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP WHERE PROVEEDOR='0000010'"));
         },
         "El movimiento fue eliminado o no puede ser leido, refresque la grilla"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        leo(QStringLiteral("000100000001"), QStringLiteral("FA"));
        otro.actuo(caso.otroHace);
        const QStringList cambiadas = tablas();
        EXPECT_FALSE(eliminoLeido(QString::fromLatin1(caso.modo)));
        EXPECT_TRUE(ultimoMensaje().startsWith(QString::fromUtf8(caso.mensaje)))
            << ultimoMensaje().toStdString();
        EXPECT_EQ(tablas(), cambiadas);
    }
}

TMOX_MOTORES_DE_PRUEBA(EliminacionDeProveedor);

} // namespace
