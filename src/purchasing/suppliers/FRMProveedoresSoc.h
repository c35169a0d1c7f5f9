#pragma once

#include "ArregloLineas.h"
#include "ClsProveedo.h"
#include "RutinasGeneralesFormularios.h"

#include <QDialog>

class GrillaArreglo;
class EditNumero;
class QLabel;
class QLineEdit;
class QPushButton;

// "Integrantes Composición Societaria": the members of a partnership supplier with their shares,
// edited row by row. The list comes in and goes back through the shared dialog parameters (text
// slots 0 to 20 the members, 51 to 71 their names, number slots 0 to 20 the shares; the found
// flag on acceptance); the supplier the list belongs to comes in text slot 100, so that it is
// not taken as a member of itself. Nothing is written here: the supplier window saves the list.
class FRMProveedoresSoc final : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    static constexpr int kFilas = 21;
    static constexpr int kNombres = 51;
    static constexpr int kSociedad = 100;

    explicit FRMProveedoresSoc(QWidget *padre = nullptr);

    // "Aplicar": the member typed, once resolved and admitted, on the current row.
    void Aplico();
    // "&Aceptar": the list handed back when its shares make 100 %.
    void Acepto();
    GrillaArreglo *Grilla() const { return TDBPercepcion; }
    const ArregloLineas &Lista() const { return m_lista; }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void LlenoGrilla();
    bool LeoProveedor();
    void CalcularTotalesPercepcion();
    void MuestroFila();
    void Inserto();
    void Elimino();
    void MenuGrilla();
    int FilaActual() const;

    ArregloLineas m_lista;
    ClsProveedo m_proveedor;
    QString m_sociedad;
    GrillaArreglo *TDBPercepcion;
    QLineEdit *TXTProveedor;
    QLabel *LBLTexto;
    EditNumero *TXTParticipacion;
    QPushButton *CMDAplicar;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
