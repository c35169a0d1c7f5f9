#pragma once

#include "Esquema.h"
#include "RegistroOrdenImportacion.h"

#include <vector>

// An item of an import order version (table OIITEMS), keyed by the version and its item number
// of 3 digits. Every item carries its 15 sizes three times, ordered, received and to receive,
// whether the company works with sizes or not.
class ClsOiitems final : public LineaOrdenImportacion
{
public:
    static constexpr int kTalles = 15;

    ClsOiitems();
    static Esquema::Tabla Descripcion();

    QString Articulo() const { return textoDe(4); }
    void setArticulo(const QString &v) { asigno(4, v); }
    QString DESCART() const { return textoDe(5); }
    void setDESCART(const QString &v) { asigno(5, v); }
    QString PRESENTA() const { return textoDe(6); }
    void setPRESENTA(const QString &v) { asigno(6, v); }
    double Precio() const { return numeroDe(7); }
    void setPrecio(double v) { asigno(7, v); }
    double Cantidad() const { return numeroDe(8); }
    void setCantidad(double v) { asigno(8, v); }
    double BULTOS() const { return numeroDe(9); }
    void setBULTOS(double v) { asigno(9, v); }
    // Sizes 1 to 15; another size number throws std::out_of_range.
    double Talle(int talle) const { return deTalle(kPedidas, talle); }
    void setTalle(int talle, double v) { aTalle(kPedidas, talle, v); }
    double CANTRECT(int talle) const { return deTalle(kRecibidas, talle); }
    void setCANTRECT(int talle, double v) { aTalle(kRecibidas, talle, v); }
    double CANTARECT(int talle) const { return deTalle(kARecibir, talle); }
    void setCANTARECT(int talle, double v) { aTalle(kARecibir, talle, v); }
    double Total() const { return numeroDe(55); }
    void setTotal(double v) { asigno(55, v); }
    double Calculado() const { return numeroDe(56); }
    void setCalculado(double v) { asigno(56, v); }
    double INGRESADO() const { return numeroDe(57); }
    void setINGRESADO(double v) { asigno(57, v); }
    QString POSICION() const { return textoDe(58); }
    void setPOSICION(const QString &v) { asigno(58, v); }
    // Attributable values 2 to 5; another number throws std::out_of_range.
    double VALORATR(int n) const;
    void setVALORATR(int n, double v);
    QString OBSERVACIONES() const { return textoDe(63); }
    void setOBSERVACIONES(const QString &v) { asigno(63, v); }
    float DERECHOS() const { return valor(64).toFloat(); }
    void setDERECHOS(float v) { asigno(64, v); }
    float ESTADISTICAS() const { return valor(65).toFloat(); }
    void setESTADISTICAS(float v) { asigno(65, v); }
    double CANTREC() const { return numeroDe(66); }
    void setCANTREC(double v) { asigno(66, v); }
    double BULTREC() const { return numeroDe(67); }
    void setBULTREC(double v) { asigno(67, v); }
    double CANTAREC() const { return numeroDe(68); }
    void setCANTAREC(double v) { asigno(68, v); }
    double BULTAREC() const { return numeroDe(69); }
    void setBULTAREC(double v) { asigno(69, v); }
    QString Proveedor() const { return textoDe(70); }
    void setProveedor(const QString &v) { asigno(70, v); }
    QString ORDENCPRA() const { return textoDe(71); }
    void setORDENCPRA(const QString &v) { asigno(71, v); }

    // What a reception voucher deleted had received of one item: taken off the item's received
    // quantities where they stand, each difference rounded to its decimals. `talles`, sizes 1
    // to 15, only when the company works with sizes.
    struct Devuelto
    {
        double bultos = 0;
        double cantidad = 0;
        std::vector<double> talles;
    };
    static bool DescuentoRecibido(clsConexion &cn, const QStringList &clave, const Devuelto &d,
                                  int decimalesBultos, int decimalesCantidades);

private:
    static constexpr int kPedidas = 10;
    static constexpr int kRecibidas = 25;
    static constexpr int kARecibir = 40;
    double deTalle(int primera, int talle) const;
    void aTalle(int primera, int talle, double v);
};
