#pragma once

#include "ArregloLineas.h"
#include "ReglasSeguridad.h"

#include <QDialog>

class GrillaArreglo;
class QLineEdit;
class QPushButton;

// "Reglas de Seguridad": which audited actions send a mail, to whom and with which priority,
// and through which server; a test mail checks the server as typed.
class FRMReglasSeguridad final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMReglasSeguridad(QWidget *parent = nullptr);
    ~FRMReglasSeguridad() override;

    void EnvioPrueba();
    // Saves the rules and closes; a failed save keeps the window open with what was typed.
    void Aceptar();

    GrillaArreglo *Tabla() const { return m_tabla; }
    QLineEdit *TXTSMTP() const { return m_servidor; }
    QPushButton *CMDEmailPrueba() const { return m_prueba; }

private:
    ReglasSeguridad::Reglas reglas() const;
    // The rules as stored now, into the lines and the server box.
    void cargo();

    ArregloLineas m_lineas;
    // The family's rows as the window read them: the save writes over them what changed.
    QHash<QString, QString> m_leidas;
    QString m_origen;
    QString m_destino;
    QLineEdit *m_servidor;
    GrillaArreglo *m_tabla;
    QPushButton *m_prueba;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
