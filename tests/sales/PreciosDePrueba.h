#pragma once

#include "clsConexion.h"

#include <QSqlError>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The rows of one price list that decide a customer's price, one article for each way the
// lookup can go, and a count of the statements that read the list rows: the tests of every
// routine that prices a document's items from one read of them.
namespace PreciosDePrueba {

// What the lookup gives an article.
struct Esperado
{
    QString articulo;
    double precio = 0;
    const char *fila = ""; // the row that wins, for the failure's message
};

// The five articles whose rows are written.
inline QStringList Articulos()
{
    return {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4"),
            QStringLiteral("P5")};
}

// The rows of the five articles (existing or not) in list `lista`: the first has the customer's
// own row above its account holder's and the general one; the second the holder's only above
// the general; the third the general only; the fourth the customer's own at 0 (its price falls
// to the general row, never to the holder's); the fifth none. The customer's account is given to
// `titular`, a customer written here. False when a row could not be written.
inline bool Escribo(clsConexion &cn, const QString &lista, const QString &cliente,
                    const QString &titular, std::vector<Esperado> &esperados)
{
    const QStringList articulos = Articulos();
    struct Fila
    {
        int articulo;
        QString parte;
        double precio;
    };
    const QString general = QStringLiteral("0");
    const Fila filas[] = {{0, cliente, 150}, {0, titular, 140}, {0, general, 100},
                          {1, titular, 120}, {1, general, 100}, {2, general, 90},
                          {3, cliente, 0},   {3, titular, 130}, {3, general, 60}};
    bool bien = cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                                          "(?,'Titular de la cuenta')"),
                           {titular}) &&
                cn.Execute(QStringLiteral("UPDATE CLIENTES SET NUMCTACTE = ? WHERE NUMERO = ?"),
                           {titular, cliente});
    for (const Fila &f : filas)
        bien = bien && cn.Execute(QStringLiteral("INSERT INTO LISTAS (ARTICULO,LISTA,CLIENTE,"
                                                 "PRECIO,DESCTO) VALUES (?,?,?,?,0)"),
                                  {articulos.at(f.articulo), lista, f.parte, f.precio});
    esperados = {{articulos.at(0), 150, "the customer's own"},
                 {articulos.at(1), 120, "the account holder's"},
                 {articulos.at(2), 90, "the general one"},
                 {articulos.at(3), 60, "the general one under an own row at 0"},
                 {articulos.at(4), 0, "none"}};
    return bien;
}

// Counts the statements of the connection that read the list rows while it lives.
class LecturasDeListas
{
public:
    explicit LecturasDeListas(clsConexion &cn) : m_cn(cn)
    {
        m_cn.setInterceptor([this](const QString &sentencia) {
            if (sentencia.contains(QLatin1String(" FROM LISTAS ")))
                ++m_lecturas;
            return std::optional<QSqlError>();
        });
    }
    ~LecturasDeListas() { m_cn.setInterceptor({}); }
    LecturasDeListas(const LecturasDeListas &) = delete;
    LecturasDeListas &operator=(const LecturasDeListas &) = delete;

    int Cuantas() const { return m_lecturas; }

private:
    clsConexion &m_cn;
    int m_lecturas = 0;
};

} // namespace PreciosDePrueba
