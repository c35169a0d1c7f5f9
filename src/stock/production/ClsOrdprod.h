#pragma once

#include <QDate>
#include <QString>

class clsConexion;

// A row of a production order as the slips read it: the header (item "0000") with the product,
// its deposit, the quantity ordered and what was produced, partly produced, issued or returned;
// or an item of its materials with the quantity planned and used. The slips change the used
// quantities by statements of their own, in their posting's transaction.
class ClsOrdprod final
{
public:
    static const QString Cabecera; // "0000"

    void setConexionActiva(clsConexion &cn) { m_cn = &cn; }

    // The row of the order number and item; False when it is not there (with the warning when
    // asked) or cannot be read. A failed read leaves the object as it was.
    bool Leer(const QString &numero, const QString &item = Cabecera, bool mensaje = false);

    QString Numero, Item, Articulo, Deposito;
    double AProducir = 0;
    double Utilizado = 0;
    double UtilizadoP = 0;
    QDate FecEmision, FecTermin, FECCIERRE, FECAPROBADA, FECCOMIENZO;
    QString OBSERVACIONES, REFERENCIA, NPI;

    // The columns of the order table the slips need besides those the stock folder describes.
    static void RegistroTablas();

private:
    clsConexion *m_cn = nullptr;
};
