#pragma once

#include <QDialog>
#include <QString>

class ListaDeSeleccion;

// "Soporte Magnético": the branches an IVA sales file takes, all of them offered and selected;
// a right click on the list inverts the selection.
class FRMSMSucursal final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMSMSucursal(QWidget *padre = nullptr);

    // The branches chosen, each 4-digit code followed by "/", in list order; empty when the
    // picker was cancelled.
    static QString Elijo(QWidget *padre);

    ListaDeSeleccion *Lista() const { return LSTSucursales; }
    const QString &Respuesta() const { return m_respuesta; }

    void Acepto();

private:
    ListaDeSeleccion *LSTSucursales;
    QString m_respuesta;
};
