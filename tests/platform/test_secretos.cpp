// Masking the run's secrets in what is logged: a long secret goes wherever it appears, a
// secret of a few characters only where it stands as a value of its own, so that a
// one-letter password does not blank that letter in every word of the log.

#include "Secretos.h"

#include <gtest/gtest.h>

namespace {

TEST(Secretos, CadaSecretoSeOcultaDondeEstaComoValor)
{
    const struct
    {
        const char *secreto;
        const char *texto;
        const char *oculto;
    } casos[] = {
        // Long: everywhere, glued to other words too.
        {"Secreta99", "PWD=Secreta99;UID=sa", "PWD=********;UID=sa"},
        {"Secreta99", "xSecreta99Secreta99y", "x****************y"},
        // Short: as a value in a connection string, quoted, in an address, alone.
        {"k", "Password=k;User=kiko", "Password=********;User=kiko"},
        {"k", "WHERE CLAVE IN ('k','kk')", "WHERE CLAVE IN ('********','kk')"},
        {"ab", "postgresql://ana:ab@servidor/base", "postgresql://ana:********@servidor/base"},
        {"ab", "ab", "********"},
        {"ab", "clave ab\nab", "clave ********\n********"},
        {"9", "SELECT 19, 9, 99, 9.5", "SELECT 19, ********, 99, ********.5"},
        {"ñu", "clave=ñu ñandú ñu_", "clave=******** ñandú ñu_"},
        {"a1", "a1b a1 ba1", "a1b ******** ba1"},
        // A short secret of signs has no word to be part of: everywhere.
        {"%", "LIKE 'a%b'", "LIKE 'a********b'"},
        // Its sign edge is an edge even beside a letter; its letter edge is not.
        {"-x", "a-x -xy -x", "a******** -xy ********"},
    };
    for (const auto &caso : casos) {
        const QString secreto = QString::fromUtf8(caso.secreto);
        const QString texto = QString::fromUtf8(caso.texto);
        EXPECT_EQ(Secretos::Oculto(texto, {secreto}), QString::fromUtf8(caso.oculto))
            << caso.secreto << " en " << caso.texto;
    }
}

TEST(Secretos, UnSecretoDentroDeOtroSeVaConElLargo)
{
    // Whatever order they come in, the longer is masked whole, leaving no piece of it.
    const QString texto = QStringLiteral("PWD=abcdef;X=ab");
    const QString oculto = QStringLiteral("PWD=********;X=********");
    EXPECT_EQ(Secretos::Oculto(texto, {QStringLiteral("ab"), QStringLiteral("abcdef")}), oculto);
    EXPECT_EQ(Secretos::Oculto(texto, {QStringLiteral("abcdef"), QStringLiteral("ab")}), oculto);
    EXPECT_EQ(Secretos::Oculto(texto, {QStringLiteral("bcd"), QStringLiteral("abcdef")}),
              QStringLiteral("PWD=********;X=ab"));
}

TEST(Secretos, LosQueElProgramaConoceSeOcultanEnTodoTexto)
{
    Secretos::Conozco(QString());
    Secretos::Conozco(QStringLiteral("ClaveDelServidor1"));
    Secretos::Conozco(QStringLiteral("q"));
    EXPECT_EQ(Secretos::Oculto(QStringLiteral("Server=quito;Pwd=q;Otra=ClaveDelServidor1")),
              QStringLiteral("Server=quito;Pwd=********;Otra=********"));
    EXPECT_EQ(Secretos::Oculto(QStringLiteral("nada que ocultar")),
              QStringLiteral("nada que ocultar"));
}

} // namespace
