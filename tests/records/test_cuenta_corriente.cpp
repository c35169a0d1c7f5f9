// A customer voucher of the current account read by its key, on SQLite and on PostgreSQL: what a
// note applied to it takes from it.

#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "PruebaRegistros.h"

namespace {

class CuentaCorriente : public PruebaRegistros
{
};

TEST_P(CuentaCorriente, AVoucherIsReadByItsKeyWithWhatANoteTakesFromIt)
{
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,FECEMISION,"
                       "FECANULACION,CONDCOMPRA,VENDEDOR,OPERACION,MONEDAIMP,MONEDAORIG,COTIZACION,"
                       "PERCIVAML,PERCIBML,CAI,TIPOEXPORTACION,INCOTERMS) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        QVariantList{QStringLiteral("0000001"), QStringLiteral("000100000042"),
                     QStringLiteral("FA"), QStringLiteral("E"), QStringLiteral("000100000042"),
                     QDate(2026, 3, 2), QVariant(QMetaType(QMetaType::QDate)), QStringLiteral("02"),
                     QStringLiteral("007"), QStringLiteral("01"), QStringLiteral("E"),
                     QStringLiteral("L"), 1012.5, 12.25, 3.5, QStringLiteral("71234567890123"),
                     QStringLiteral("2"), QStringLiteral("CIF")}));

    ClsCtaclicomp c;
    c.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(
        c.Leer(QStringLiteral("0000001"), QStringLiteral("000100000042"), QStringLiteral("FA")));
    EXPECT_EQ(c.Propiedad(QStringLiteral("FECEMISION")).toDate(), QDate(2026, 3, 2));
    EXPECT_FALSE(c.Propiedad(QStringLiteral("FECANULACION")).toDate().isValid());
    for (const auto &[columna, valor] :
         {std::pair{"LETRA", "E"}, std::pair{"NROREAL", "000100000042"},
          std::pair{"CONDCOMPRA", "02"}, std::pair{"VENDEDOR", "007"}, std::pair{"OPERACION", "01"},
          std::pair{"MONEDAIMP", "E"}, std::pair{"MONEDAORIG", "L"},
          std::pair{"CAI", "71234567890123"}, std::pair{"TIPOEXPORTACION", "2"},
          std::pair{"INCOTERMS", "CIF"}})
        EXPECT_EQ(c.Propiedad(QString::fromLatin1(columna)).toString().trimmed(),
                  QString::fromLatin1(valor))
            << columna;
    EXPECT_DOUBLE_EQ(c.Propiedad(QStringLiteral("COTIZACION")).toDouble(), 1012.5);
    EXPECT_DOUBLE_EQ(c.Propiedad(QStringLiteral("PERCIVAML")).toDouble(), 12.25);
    EXPECT_DOUBLE_EQ(c.Propiedad(QStringLiteral("PERCIBML")).toDouble(), 3.5);

    // Another code of the same number is another voucher.
    EXPECT_FALSE(
        c.Leer(QStringLiteral("0000001"), QStringLiteral("000100000042"), QStringLiteral("FB")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no message unless asked";
    EXPECT_FALSE(c.Leer(QStringLiteral("0000002"), QStringLiteral("000100000042"),
                        QStringLiteral("FA"), true));
    EXPECT_EQ(dialogos.mostrados().size(), 1);
}

TMOX_MOTORES_DE_PRUEBA(CuentaCorriente);

} // namespace
